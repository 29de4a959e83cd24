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
