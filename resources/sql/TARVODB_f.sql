-- Stored functions and procedures of the central database.
-- Each object is dropped first, so the script can run again.

DROP FUNCTION IF EXISTS `getSaldo`;
DROP FUNCTION IF EXISTS `midnightFromTs`;
DROP FUNCTION IF EXISTS `pidToUid`;
DROP FUNCTION IF EXISTS `tidFromMac`;
DROP FUNCTION IF EXISTS `tidFromName`;
DROP PROCEDURE IF EXISTS `setLastCalc`;
DROP FUNCTION IF EXISTS `getPresent`;
DROP PROCEDURE IF EXISTS `updateTermsSync`;
DROP FUNCTION IF EXISTS `monthFromTimestamp`;
DROP FUNCTION IF EXISTS `getCurrentGid`;

DELIMITER $$

-- Balance at the end of the person's last calculated day before dayEnd (or before the end
-- of the contract when that comes first).
CREATE FUNCTION `getSaldo`(`userID` INT UNSIGNED, `dayEnd` INT UNSIGNED) RETURNS INT
    READS SQL DATA
BEGIN
  DECLARE lim INT UNSIGNED;
  SET lim = (SELECT IF(p.`end` IS NOT NULL AND p.`end` < dayEnd, p.`end`, dayEnd)
               FROM `people` p WHERE p.`uid` = userID);
  IF lim IS NULL THEN
    SET lim = dayEnd;
  END IF;
  RETURN (SELECT a.`saldo` FROM `atten` a
           WHERE a.`uid` = userID AND a.`date` < lim AND a.`saldo` IS NOT NULL
           ORDER BY a.`date` DESC LIMIT 1);
END$$

-- Local midnight at the start of the day holding ts.
CREATE FUNCTION `midnightFromTs`(`ts` INT UNSIGNED) RETURNS INT(10) UNSIGNED
    NO SQL
BEGIN
  RETURN UNIX_TIMESTAMP(DATE_FORMAT(FROM_UNIXTIME(ts), '%Y-%m-%d'));
END$$

CREATE FUNCTION `pidToUid`(`dochId` INT UNSIGNED) RETURNS INT(10) UNSIGNED
    READS SQL DATA
BEGIN
  RETURN IFNULL((SELECT `uid` FROM `people` WHERE `pid` = dochId LIMIT 1), 0);
END$$

CREATE FUNCTION `tidFromMac`(`macAddr` VARCHAR(30) CHARACTER SET utf8) RETURNS INT(10) UNSIGNED
    READS SQL DATA
BEGIN
  RETURN (SELECT `tid` FROM `term` WHERE `mac` = macAddr COLLATE utf8_slovak_ci LIMIT 1);
END$$

CREATE FUNCTION `tidFromName`(`termName` VARCHAR(50) CHARACTER SET utf8) RETURNS INT(10) UNSIGNED
    READS SQL DATA
BEGIN
  RETURN (SELECT `tid` FROM `term` WHERE `name` = termName COLLATE utf8_slovak_ci LIMIT 1);
END$$

-- Lowers the person's recalculation mark after a change of a passage at intts.
CREATE PROCEDURE `setLastCalc`(IN `UserId` INT UNSIGNED, IN `IntId` INT UNSIGNED,
                               IN `Typ` TINYINT(4), IN `intts` INT UNSIGNED)
    MODIFIES SQL DATA
BEGIN
  DECLARE v BIGINT;
  DECLARE prev INT UNSIGNED DEFAULT NULL;
  SET v = CAST(intts AS SIGNED) - 86400;
  IF Typ = 1 AND IFNULL((SELECT `next` FROM `inters` WHERE `iid` = IntId), 0) = 1 THEN
    SET prev = (SELECT MAX(`date`) FROM `inters_data` WHERE `uid` = UserId AND `date` < intts);
    IF prev IS NOT NULL THEN
      SET v = CAST(prev AS SIGNED) - 86400;
    END IF;
  END IF;
  IF v < 0 THEN
    SET v = 0;
  END IF;
  SET v = midnightFromTs(v);
  UPDATE `people` SET `lastCalc` = v WHERE `uid` = UserId AND `lastCalc` > v;
END$$

-- Presence of a person: the id of the passage that makes the person present, else 0.
CREATE FUNCTION `getPresent`(`aUid` INT UNSIGNED) RETURNS INT UNSIGNED
    NOT DETERMINISTIC
    READS SQL DATA
BEGIN
  DECLARE pId INT UNSIGNED DEFAULT NULL;
  DECLARE pDate INT UNSIGNED;
  DECLARE pType TINYINT;
  DECLARE pIid INT UNSIGNED;
  DECLARE pAlias TINYINT;
  DECLARE pPresent TINYINT;
  DECLARE nowTs BIGINT DEFAULT UNIX_TIMESTAMP();
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET pId = NULL;
  SELECT d.`id`, d.`date`, d.`type`, d.`iid`, i.`aliasWork`, i.`present`
    INTO pId, pDate, pType, pIid, pAlias, pPresent
    FROM `inters_data` d JOIN `inters` i ON i.`iid` = d.`iid`
   WHERE d.`uid` = aUid AND d.`del` = 0 AND i.`ignorePresent` = 0 AND d.`date` <= nowTs + 900
   ORDER BY d.`date` DESC, d.`id` DESC LIMIT 1;
  IF pId IS NULL THEN
    RETURN 0;
  END IF;
  IF pDate >= nowTs - 86400
     AND (pType = 1 OR (pType = 0 AND pIid <> 1 AND pAlias <> 1 AND pPresent = 1)) THEN
    RETURN pId;
  END IF;
  RETURN 0;
END$$

-- Queues a change of a person (bits aSync) for the person's active terminals that take it.
CREATE PROCEDURE `updateTermsSync`(IN `aUid` INT UNSIGNED, IN `aSync` TINYINT UNSIGNED)
    MODIFIES SQL DATA
BEGIN
  DROP TEMPORARY TABLE IF EXISTS `tmp_updateTermsSync`;
  CREATE TEMPORARY TABLE `tmp_updateTermsSync` (`tid` INT UNSIGNED NOT NULL PRIMARY KEY) ENGINE = MEMORY;
  INSERT IGNORE INTO `tmp_updateTermsSync` (`tid`)
    SELECT pt.`tid` FROM `people_term` pt JOIN `term` t ON t.`tid` = pt.`tid`
     WHERE pt.`uid` = aUid AND t.`status` = 1 AND (t.`flags` & aSync) = aSync;
  UPDATE `term` SET `syn` = `syn` | aSync WHERE `tid` IN (SELECT `tid` FROM `tmp_updateTermsSync`);
  IF aSync & 4 THEN
    INSERT INTO `term_sync` (`tid`, `type`, `ref`, `ref_col`, `ref_id`, `created`, `flags`)
      SELECT `tid`, 'U', 'people', 'uid', aUid, UNIX_TIMESTAMP(), 4 FROM `tmp_updateTermsSync`;
  END IF;
  IF aSync & 8 THEN
    INSERT INTO `term_sync` (`tid`, `type`, `ref`, `ref_col`, `ref_id`, `created`, `flags`)
      SELECT `tid`, 'U', 'people', 'uid', aUid, UNIX_TIMESTAMP(), 8 FROM `tmp_updateTermsSync`;
  END IF;
  DROP TEMPORARY TABLE IF EXISTS `tmp_updateTermsSync`;
END$$

CREATE FUNCTION `monthFromTimestamp`(`ts` INT UNSIGNED) RETURNS INT UNSIGNED
    NO SQL
BEGIN
  RETURN EXTRACT(YEAR_MONTH FROM FROM_UNIXTIME(ts));
END$$

-- Group of a person in a month (the current month when month is NULL or 0).
CREATE FUNCTION `getCurrentGid`(`aUid` INT UNSIGNED, `month` INT UNSIGNED, `defaultGid` INT UNSIGNED)
    RETURNS INT UNSIGNED
    READS SQL DATA
BEGIN
  DECLARE m INT UNSIGNED;
  DECLARE g INT UNSIGNED;
  SET m = IF(`month` IS NULL OR `month` = 0, EXTRACT(YEAR_MONTH FROM NOW()), `month`);
  SET g = (SELECT gp.`gid` FROM `groups_plan` gp WHERE gp.`uid` = aUid AND gp.`since` <= m
            ORDER BY gp.`since` DESC LIMIT 1);
  IF g IS NULL OR g = 0 THEN
    RETURN defaultGid;
  END IF;
  RETURN g;
END$$

DELIMITER ;
