-- Interruption types of Slovakia; existing ids are left untouched.
INSERT IGNORE INTO `inters` (`iid`, `name`, `shortcut`, `weight`, `start`, `stop`, `color`, `work`, `locked`,
    `lunch`, `next`, `weekend`, `saldo`, `flexi`, `autoentry`, `autoleave`, `autoentry_val`, `autoleave_val`,
    `durat`, `ignor`, `present`, `vouchers`, `request`, `created`, `creator`, `edited`, `editor`) VALUES
  (1, 'Práca', 'P', -10, '', '', '#00aa00', 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1422899847, 1, NULL, NULL),
  (2, 'Obed', 'O', 0, '', '', '#ffff00', 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1422899847, 1, NULL, NULL),
  (3, 'Dovolenka', 'D', 0, '', '', '#55aaff', 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1422899847, 1, NULL, NULL),
  (4, 'Služobná cesta', 'SLC', 0, '', '', '#05c89e', 1, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1422899847, 1, NULL, NULL),
  (5, 'Služobne', 'SL', 0, '', '', '#00e8aa', 1, 1, 1, 1, 0, 0, 0, 1, 2, 0, 0, 0, 0, 1, 1, 0, 1422899847, 1, NULL, NULL),
  (6, 'Súkromne', 'SU', 0, '', '', '#ffaa7f', 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1422899847, 1, NULL, NULL),
  (7, 'Paragraf', '§', 0, '', '', '#ff00ff', 0, 1, 0, 0, 0, 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1422899847, 1, NULL, NULL),
  (8, 'Lekár', 'L', 0, '', '', '#ffaaff', 0, 1, 0, 1, 0, 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1422899847, 1, NULL, NULL),
  (9, 'Náhradné voľno', 'NV', 0, '', '', '#00ffff', 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1422899847, 1, NULL, NULL),
  (10, 'Študijné voľno', 'SV', 0, '', '', '#6355ff', 0, 1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1422899847, 1, NULL, NULL),
  (11, 'Verejný záujem', 'VZ', 0, '', '', '#9575ff', 0, 1, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1422899847, 1, NULL, NULL),
  (12, 'Fajčenie', 'F', 0, '', '', '#aa5500', 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1422899847, 1, NULL, NULL),
  (13, 'Lekár doprovod', 'LD', 0, '', '', '#55ff7f', 0, 1, 0, 1, 0, 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1422899847, 1, NULL, NULL),
  (14, 'OČR', 'OCR', 0, '', '', '#aaff00', 0, 1, 0, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1422899847, 1, NULL, NULL),
  (15, 'PN', 'PN', 0, '', '', '#ffaa00', 0, 1, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1422899847, 1, NULL, NULL);
