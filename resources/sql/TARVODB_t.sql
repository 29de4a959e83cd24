-- The triggers of the central database in one script.

-- Stamps the creation time of a new permission grant.
DROP TRIGGER IF EXISTS `t_admins_perms_BINS`;

DELIMITER $$
CREATE TRIGGER `t_admins_perms_BINS` BEFORE INSERT ON `admins_perms` FOR EACH ROW
BEGIN
  SET NEW.`created` = UNIX_TIMESTAMP();
END$$
DELIMITER ;

-- Stamps the creation time of a new group.
DROP TRIGGER IF EXISTS `t_groups_BINS`;

DELIMITER $$
CREATE TRIGGER `t_groups_BINS` BEFORE INSERT ON `groups` FOR EACH ROW
BEGIN
  SET NEW.`created` = UNIX_TIMESTAMP();
END$$
DELIMITER ;

-- Stamps the creation time of a new person.
DROP TRIGGER IF EXISTS `t_people_BINS`;

DELIMITER $$
CREATE TRIGGER `t_people_BINS` BEFORE INSERT ON `people` FOR EACH ROW
BEGIN
  SET NEW.`created` = UNIX_TIMESTAMP();
END$$
DELIMITER ;

-- Queues balance and presence changes of a person for the person's terminals.
DROP TRIGGER IF EXISTS `t_people_au`;

DELIMITER $$
CREATE TRIGGER `t_people_au` AFTER UPDATE ON `people` FOR EACH ROW
BEGIN
  IF NOT (NEW.`saldo` <=> OLD.`saldo`) THEN
    CALL updateTermsSync(NEW.`uid`, 4);
  END IF;
  IF NOT (NEW.`present` <=> OLD.`present`) THEN
    CALL updateTermsSync(NEW.`uid`, 8);
  END IF;
END$$
DELIMITER ;

-- Stamps the creation time of a new interruption type.
DROP TRIGGER IF EXISTS `t_inters_BINS`;

DELIMITER $$
CREATE TRIGGER `t_inters_BINS` BEFORE INSERT ON `inters` FOR EACH ROW
BEGIN
  SET NEW.`created` = UNIX_TIMESTAMP();
END$$
DELIMITER ;

-- Recalculation mark, presence and last-change stamp after a passage is deleted.
DROP TRIGGER IF EXISTS `t_AD_inters_data`;

DELIMITER $$
CREATE TRIGGER `t_AD_inters_data` AFTER DELETE ON `inters_data` FOR EACH ROW
BEGIN
  CALL setLastCalc(OLD.`uid`, OLD.`iid`, OLD.`type`, OLD.`date`);
  IF OLD.`date` <= UNIX_TIMESTAMP() + 900 THEN
    UPDATE `people` SET `present` = getPresent(OLD.`uid`) WHERE `uid` = OLD.`uid`;
  END IF;
  INSERT INTO `vars` (`name`, `value`) VALUES ('lastEntranceTime', UNIX_TIMESTAMP())
    ON DUPLICATE KEY UPDATE `value` = VALUES(`value`);
END$$
DELIMITER ;

-- Recalculation mark, presence and last-change stamp after a passage is inserted.
DROP TRIGGER IF EXISTS `t_AI_inters_data`;

DELIMITER $$
CREATE TRIGGER `t_AI_inters_data` AFTER INSERT ON `inters_data` FOR EACH ROW
BEGIN
  CALL setLastCalc(NEW.`uid`, NEW.`iid`, NEW.`type`, NEW.`date`);
  IF NEW.`date` <= UNIX_TIMESTAMP() + 900 THEN
    UPDATE `people` SET `present` = getPresent(NEW.`uid`) WHERE `uid` = NEW.`uid`;
  END IF;
  INSERT INTO `vars` (`name`, `value`) VALUES ('lastEntranceTime', UNIX_TIMESTAMP())
    ON DUPLICATE KEY UPDATE `value` = VALUES(`value`);
END$$
DELIMITER ;

-- Recalculation mark, presence and last-change stamp after a passage is updated.
DROP TRIGGER IF EXISTS `t_AU_inters_data`;

DELIMITER $$
CREATE TRIGGER `t_AU_inters_data` AFTER UPDATE ON `inters_data` FOR EACH ROW
BEGIN
  CALL setLastCalc(NEW.`uid`, NEW.`iid`, NEW.`type`, NEW.`date`);
  IF NEW.`date` <= UNIX_TIMESTAMP() + 900 THEN
    UPDATE `people` SET `present` = getPresent(NEW.`uid`) WHERE `uid` = NEW.`uid`;
  END IF;
  INSERT INTO `vars` (`name`, `value`) VALUES ('lastEntranceTime', UNIX_TIMESTAMP())
    ON DUPLICATE KEY UPDATE `value` = VALUES(`value`);
END$$
DELIMITER ;
