-- Catering seed of Slovakia: allergens, food types, one supplier and one meal time.
-- Existing ids are left untouched.
INSERT IGNORE INTO `cat_alergens` (`alergenID`, `title`, `description`) VALUES
  (1, 'obilniny obsahujúce lepok', 'Obilniny obsahujúce lepok, konkrétne pšenica, raž, jačmeň, ovos, špalda, kamut alebo ich hybridné odrody a výrobky z nich, okrem:
a) glukózových sirupov na báze pšenice vrátane dextrózy;
b) maltodextrínov na báze pšenice;
c) glukózových sirupov na báze jačmeňa;
d) obilnín používaných na výrobu alkoholických destilátov vrátane etylalkoholu poľnohospodárskeho pôvodu.'),
  (2, 'kôrovce', 'Kôrovce a výrobky z nich.'),
  (3, 'vajcia', 'Vajcia a výrobky z nich.'),
  (4, 'ryby', 'Ryby a výrobky z nich, okrem:
a) rybacej želatíny používanej ako nosič vitamínových alebo karotenoidových prípravkov;
b) rybacej želatíny alebo vyziny používanej ako čistiaci prostriedok pri výrobe piva a vína.'),
  (5, 'arašidy', 'Arašidy a výrobky z nich.'),
  (6, 'sójové zrná', 'Sójové zrná a výrobky z nich, okrem:
a) úplne rafinovaného sójového oleja a tuku;
b) prírodných zmesí tokoferolov (E306), prírodného D-alfa-tokoferolu, prírodného D-alfa-tokoferolacetátu, prírodného D-alfa-tokoferolsukcinátu zo sóje;
c) fytosterolov a esterov fytosterolov získaných z rastlinných olejov zo sóje;
d) esteru rastlinného stanolu vyrobeného zo sterolov rastlinného oleja zo sóje.'),
  (7, 'mlieko', 'Mlieko a výrobky z neho (vrátane laktózy), okrem:
a) srvátky používanej na výrobu alkoholických destilátov vrátane etylalkoholu poľnohospodárskeho pôvodu;
b) laktitolu.'),
  (8, 'orechy', 'Orechy, konkrétne mandle, lieskové orechy, vlašské orechy, kešu, pekanové orechy, para orechy, pistácie, makadamové orechy a queenslandské orechy a výrobky z nich, okrem orechov používaných na výrobu alkoholických destilátov vrátane etylalkoholu poľnohospodárskeho pôvodu.'),
  (9, 'zeler', 'Zeler a výrobky z neho.'),
  (10, 'horčica', 'Horčica a výrobky z nej.'),
  (11, 'sezamové semená', 'Sezamové semená a výrobky z nich.'),
  (12, 'oxid siričitý a siričitany', 'Oxid siričitý a siričitany v koncentráciách vyšších ako 10 mg/kg alebo 10 mg/l vyjadrené ako celkový SO2, ktoré sa vypočítajú pre výrobky určené na priamu spotrebu alebo na rekonštitúciu podľa pokynov výrobcu.'),
  (13, 'vlčí bôb', 'Vlčí bôb a výrobky z neho.'),
  (14, 'mäkkýše', 'Mäkkýše a výrobky z nich.');

INSERT IGNORE INTO `cat_types` (`typeID`, `name`, `position`) VALUES
  (1, 'Polievka', 1),
  (2, 'Hlavné jedlo', 2);

INSERT IGNORE INTO `cat_suppliers` (`supplierID`, `name`, `description`, `deadline`, `color`, `shortcut`, `daysto`) VALUES
  (1, 'dodávateľ 1', '', '00:00:00', NULL, '', 0);

INSERT IGNORE INTO `cat_segments` (`segmentID`, `name`, `start`, `stop`, `position`) VALUES
  (1, 'obed', '11:00:00', '13:00:00', 1);
