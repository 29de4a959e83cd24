-- Stamps the creation time of a new interruption type.
DROP TRIGGER IF EXISTS `t_inters_BINS`;

DELIMITER $$
CREATE TRIGGER `t_inters_BINS` BEFORE INSERT ON `inters` FOR EACH ROW
BEGIN
  SET NEW.`created` = UNIX_TIMESTAMP();
END$$
DELIMITER ;
