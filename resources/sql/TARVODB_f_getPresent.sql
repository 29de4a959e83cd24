-- Presence of a person: 1 when the person's latest passage makes the person present, else 0.
DROP FUNCTION IF EXISTS `getPresent`;

DELIMITER $$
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
    RETURN 1;
  END IF;
  RETURN 0;
END$$
DELIMITER ;
