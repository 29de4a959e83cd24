-- Stamps the creation time of a new person.
DROP TRIGGER IF EXISTS `t_people_BINS`;

DELIMITER $$
CREATE TRIGGER `t_people_BINS` BEFORE INSERT ON `people` FOR EACH ROW
BEGIN
  SET NEW.`created` = UNIX_TIMESTAMP();
END$$
DELIMITER ;
