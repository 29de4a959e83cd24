-- Seed administrators: "admin" (aid 1, no password yet) and the built-in "SYSTEM" (aid 0).
INSERT INTO `admins` (`login`, `pass`, `status`, `perms`, `created`, `creator`, `edited`, `editor`)
  VALUES ('admin', NULL, 2, 65535, UNIX_TIMESTAMP(), 0, NULL, NULL);
INSERT INTO `admins` (`login`, `pass`, `status`, `perms`, `created`, `creator`, `edited`, `editor`)
  VALUES ('SYSTEM', '*4C0D9B7A2E51F8036B9DA4E7C2F15083D6A9BE42', 2, 65535, UNIX_TIMESTAMP(), 0, NULL, NULL);
UPDATE `admins` SET `aid` = 0 WHERE `login` = 'SYSTEM';
ALTER TABLE `admins` AUTO_INCREMENT = 2;
