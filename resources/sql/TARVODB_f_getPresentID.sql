-- Id of the passage that decides the presence of a person, NULL when there is none.
DROP FUNCTION IF EXISTS `getPresentID`;

DELIMITER $$
CREATE FUNCTION `getPresentID`(`aUid` INT UNSIGNED) RETURNS INT UNSIGNED
    NOT DETERMINISTIC
    READS SQL DATA
BEGIN
  RETURN (SELECT d.`id`
            FROM `inters_data` d JOIN `inters` i ON i.`iid` = d.`iid`
           WHERE d.`uid` = aUid AND d.`del` = 0 AND i.`ignorePresent` = 0
             AND d.`date` <= UNIX_TIMESTAMP() + 900
           ORDER BY d.`date` DESC, d.`id` DESC LIMIT 1);
END$$
DELIMITER ;
