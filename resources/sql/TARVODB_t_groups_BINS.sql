-- Stamps the creation time of a new group.
DROP TRIGGER IF EXISTS `t_groups_BINS`;

DELIMITER $$
CREATE TRIGGER `t_groups_BINS` BEFORE INSERT ON `groups` FOR EACH ROW
BEGIN
  SET NEW.`created` = UNIX_TIMESTAMP();
END$$
DELIMITER ;
