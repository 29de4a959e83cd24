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
