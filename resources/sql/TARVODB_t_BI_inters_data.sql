-- Stamps when a passage inside the presence window was last written.
DROP TRIGGER IF EXISTS `t_BI_inters_data`;

DELIMITER $$
CREATE TRIGGER `t_BI_inters_data` BEFORE INSERT ON `inters_data` FOR EACH ROW
BEGIN
  IF NEW.`date` BETWEEN UNIX_TIMESTAMP() - 7776000 AND UNIX_TIMESTAMP() + 900 THEN
    SET NEW.`calculatedPresent` = UNIX_TIMESTAMP();
  END IF;
END$$
DELIMITER ;
