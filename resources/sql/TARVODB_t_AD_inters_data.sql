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
