-- Stamps the creation time of a new permission grant.
DROP TRIGGER IF EXISTS `t_admins_perms_BINS`;

DELIMITER $$
CREATE TRIGGER `t_admins_perms_BINS` BEFORE INSERT ON `admins_perms` FOR EACH ROW
BEGIN
  SET NEW.`created` = UNIX_TIMESTAMP();
END$$
DELIMITER ;
