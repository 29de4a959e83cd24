-- Queues a change of a person (bits aSync) for the person's active terminals that take it.
-- Works on the tables directly: a temporary table would empty the connection's cache of stored
-- routines, and this procedure runs from the people trigger on every change of a balance.
DROP PROCEDURE IF EXISTS `updateTermsSync`;

DELIMITER $$
CREATE PROCEDURE `updateTermsSync`(IN `aUid` INT UNSIGNED, IN `aSync` TINYINT UNSIGNED)
    MODIFIES SQL DATA
BEGIN
  IF EXISTS (SELECT 1 FROM `people_term` WHERE `uid` = aUid) THEN
    UPDATE `term` t JOIN `people_term` pt ON pt.`tid` = t.`tid` AND pt.`uid` = aUid
       SET t.`syn` = t.`syn` | aSync
     WHERE t.`status` = 1 AND (t.`flags` & aSync) = aSync;
    IF aSync & 4 THEN
      INSERT INTO `term_sync` (`tid`, `type`, `ref`, `ref_col`, `ref_id`, `created`, `flags`)
        SELECT t.`tid`, 'U', 'people', 'uid', aUid, UNIX_TIMESTAMP(), 4 FROM `term` t
         WHERE t.`status` = 1 AND (t.`flags` & aSync) = aSync
           AND EXISTS (SELECT 1 FROM `people_term` pt WHERE pt.`uid` = aUid AND pt.`tid` = t.`tid`);
    END IF;
    IF aSync & 8 THEN
      INSERT INTO `term_sync` (`tid`, `type`, `ref`, `ref_col`, `ref_id`, `created`, `flags`)
        SELECT t.`tid`, 'U', 'people', 'uid', aUid, UNIX_TIMESTAMP(), 8 FROM `term` t
         WHERE t.`status` = 1 AND (t.`flags` & aSync) = aSync
           AND EXISTS (SELECT 1 FROM `people_term` pt WHERE pt.`uid` = aUid AND pt.`tid` = t.`tid`);
    END IF;
  END IF;
END$$
DELIMITER ;
