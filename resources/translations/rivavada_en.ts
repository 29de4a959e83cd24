<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk_SK">
<context>
    <name>AlergenModel</name>
    <message>
        <source>ID alergénu</source>
        <translation>Allergen ID</translation>
    </message>
    <message>
        <source>názov alergénu</source>
        <translation>allergen name</translation>
    </message>
    <message>
        <source>popis alergénu</source>
        <translation>allergen description</translation>
    </message>
</context>
<context>
    <name>AlergenRepository</name>
    <message>
        <source>Nepodarilo sa načítať alergén!</source>
        <translation>The allergen could not be loaded!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať alergén!</source>
        <translation>The allergen could not be added!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť alergén!</source>
        <translation>The allergen could not be changed!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať alergén! Skúste najprv zmazať všetky jedlá s daným alergénom.</source>
        <translation>The allergen could not be deleted! Delete the meals with this allergen first.</translation>
    </message>
    <message>
        <source>Nepodarilo sa priradiť alergén!</source>
        <translation>The allergen could not be assigned!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zrušiť priradenie alergénu!</source>
        <translation>The allergen could not be unassigned!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zrušiť priradenie alergénov!</source>
        <translation>The allergens could not be unassigned!</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Database error</translation>
    </message>
</context>
<context>
    <name>BranchModel</name>
    <message>
        <source>- bez strediska -</source>
        <translation>- no cost centre -</translation>
    </message>
    <message>
        <source>Stredisko nieje priradené administrátorovi.</source>
        <translation>The cost centre is not assigned to the administrator.</translation>
    </message>
</context>
<context>
    <name>Cateringsystem</name>
    <message>
        <source>Strava</source>
        <translation>Catering</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Jedlá</source>
        <translation>Meals</translation>
    </message>
    <message>
        <source>Dodávatelia</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>ControlExport</name>
    <message>
        <source>Tarvo - Kontrolný export stravy</source>
        <translation>Tarvo - Control export of meals</translation>
    </message>
    <message>
        <source>Kontrolný export stravy - </source>
        <translation>Control export of meals - </translation>
    </message>
    <message>
        <source>Stredisko:</source>
        <translation>Cost centre:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>    Súčet za deň a segment - %1 :</source>
        <translation>    Total for the day and serving - %1:</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>LEGENDA: %1</source>
        <translation>KEY: %1</translation>
    </message>
</context>
<context>
    <name>DayMenuWidget</name>
    <message>
        <source>Vytlačené</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>odomknúť</source>
        <translation>unlock</translation>
    </message>
    <message>
        <source>zamknúť</source>
        <translation>lock</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Upraviť menu</source>
        <translation>Edit menu</translation>
    </message>
    <message>
        <source>kopírovať denné menu</source>
        <translation>copy the day&apos;s menu</translation>
    </message>
    <message>
        <source>Prehľad objednávok</source>
        <translation>Orders overview</translation>
    </message>
    <message>
        <source>Prehľad</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Report pre dodávatela</source>
        <translation>Report for the supplier</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Odomknúť/Zamknúť menu</source>
        <translation>Unlock/lock the menu</translation>
    </message>
    <message>
        <source>upraviť</source>
        <translation>edit</translation>
    </message>
    <message>
        <source>Objednávok spolu:</source>
        <translation>Orders in total:</translation>
    </message>
    <message>
        <source>Položka</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Quantity</translation>
    </message>
</context>
<context>
    <name>DialogAddAlergen</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Názov Alergénu:</source>
        <translation>Allergen name:</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Popis: </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Úprava Alergénu</source>
        <translation>Edit allergen</translation>
    </message>
    <message>
        <source>Pridanie alergénu</source>
        <translation>Add allergen</translation>
    </message>
    <message>
        <source>Zmazanie Alergénu!</source>
        <translation>Delete allergen!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať alergén </source>
        <translation>Do you really want to delete the allergen </translation>
    </message>
</context>
<context>
    <name>DialogAddSegment</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Názov Výdaju:</source>
        <translation>Serving name:</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Začiatok výdaju:</source>
        <translation>Serving starts:</translation>
    </message>
    <message>
        <source>Koniec výdaju:</source>
        <translation>Serving ends:</translation>
    </message>
    <message>
        <source>Poradie v menu:</source>
        <translation>Position in the menu:</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Úprava Segmentu</source>
        <translation>Edit serving</translation>
    </message>
    <message>
        <source>Pridanie Segmentu</source>
        <translation>Add serving</translation>
    </message>
    <message>
        <source>Zmazanie Segmentu!</source>
        <translation>Delete serving!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať segment </source>
        <translation>Do you really want to delete the serving </translation>
    </message>
</context>
<context>
    <name>DialogAlergen</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Zoznam Alergénov</source>
        <translation>Allergen list</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Zmazanie Alergénu!</source>
        <translation>Delete allergen!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať alergén </source>
        <translation>Do you really want to delete the allergen </translation>
    </message>
</context>
<context>
    <name>DialogCopyMenuOfDay</name>
    <message>
        <source>Kopírovať denné menu</source>
        <translation>Copy the day menu</translation>
    </message>
    <message>
        <source>Vyberte cieľový deň:</source>
        <translation>Choose the target day:</translation>
    </message>
</context>
<context>
    <name>DialogFood</name>
    <message>
        <source>Obrázok jedla</source>
        <translation>Meal picture</translation>
    </message>
    <message>
        <source>Obrázok sa nepodarilo načítať alebo zmenšiť.</source>
        <translation>The picture could not be read or made small enough.</translation>
    </message>
    <message>
        <source>Zmazanie jedla!</source>
        <translation>Delete meal!</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Vybrať obrázok</source>
        <translation>Choose picture</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Názov : </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Typ jedla : </source>
        <translation>Meal type: </translation>
    </message>
    <message>
        <source>Obrázok jedla : </source>
        <translation>Picture of the food: </translation>
    </message>
    <message>
        <source>vybrať obrázok</source>
        <translation>choose a picture</translation>
    </message>
    <message>
        <source>Popis : </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Alergény : </source>
        <translation>Allergens: </translation>
    </message>
    <message>
        <source>Dodávateľ : </source>
        <translation>Supplier: </translation>
    </message>
    <message>
        <source>Cena : </source>
        <translation>Price: </translation>
    </message>
    <message>
        <source>Upraviť jedlo - </source>
        <translation>Edit food - </translation>
    </message>
    <message>
        <source>Pridať jedlo</source>
        <translation>Add a food</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať jedlo </source>
        <translation>Do you really want to delete the food </translation>
    </message>
</context>
<context>
    <name>DialogFoodOrders</name>
    <message>
        <source>Zoznam objednávok</source>
        <translation>List of orders</translation>
    </message>
</context>
<context>
    <name>DialogMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>filter jedla</source>
        <translation>meal filter</translation>
    </message>
    <message>
        <source>Žiadne jedlo v databáze neobsahuje </source>
        <translation>No meal in the database contains </translation>
    </message>
    <message>
        <source>+ pridať jedlo</source>
        <translation>+ add meal</translation>
    </message>
    <message>
        <source>posunúť jedlo hore</source>
        <translation>move the meal up</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>posunúť jedlo dole</source>
        <translation>move the meal down</translation>
    </message>
    <message>
        <source>odobrať jedlo z menu</source>
        <translation>take the meal off the menu</translation>
    </message>
    <message>
        <source>pridať jedlo do menu</source>
        <translation>put the meal on the menu</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Upraviť menu - </source>
        <translation>Edit menu - </translation>
    </message>
    <message>
        <source>Menu - </source>
        <translation>Menu - </translation>
    </message>
    <message>
        <source>Táto položka sa nedá odstániť z menu pretože má existujúce objednávky.</source>
        <translation>This item cannot be taken off the menu because it has orders.</translation>
    </message>
    <message>
        <source>Žiadne jedlo v databáze neobsahuje &apos;</source>
        <translation>No meal in the database contains &apos;</translation>
    </message>
</context>
<context>
    <name>DialogProMails</name>
    <message>
        <source>Úprava času odoslania</source>
        <translation>Editing the send time</translation>
    </message>
    <message>
        <source>Pridanie času odoslania</source>
        <translation>Adding a send time</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Odoslanie emailu :</source>
        <translation>Sending the e-mail:</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>dní pred výdajom</source>
        <translation>days before serving</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>DialogReport</name>
    <message>
        <source>Vytlačené</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nadpis</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Dodávatelia</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Emaily dodávatela</source>
        <translation>Supplier e-mails</translation>
    </message>
    <message>
        <source>Odoslať objednávku</source>
        <translation>Send order</translation>
    </message>
    <message>
        <source>Tlačiť objednávku</source>
        <translation>Print order</translation>
    </message>
    <message>
        <source>Odoslať kópie na emaily strediska</source>
        <translation>Send copies to the cost centre e-mails</translation>
    </message>
    <message>
        <source>Emaily strediska</source>
        <translation>Cost centre e-mails</translation>
    </message>
    <message>
        <source>Odoslanie / tlač objednávky</source>
        <translation>Send / print order</translation>
    </message>
    <message>
        <source>Záväzná objednávka - </source>
        <translation>Binding order - </translation>
    </message>
    <message>
        <source>Predbežná objednávka - </source>
        <translation>Provisional order - </translation>
    </message>
    <message>
        <source>objednávka</source>
        <translation>order</translation>
    </message>
    <message>
        <source>Žiadne objednávky.</source>
        <translation>No orders.</translation>
    </message>
    <message>
        <source>Zoznam ku dňu: </source>
        <translation>List for the day: </translation>
    </message>
    <message>
        <source>Tlačiť výdaj</source>
        <translation>Print issue list</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Položka</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Výpis objednávok</source>
        <translation>List of orders</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Vydané</source>
        <translation>Handed out</translation>
    </message>
</context>
<context>
    <name>DialogSupplier</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zmazanie času odosielania mailu dodávateľovi!</source>
        <translation>Deleting a send time of the supplier&apos;s mails!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať čas %1?</source>
        <translation>Do you really want to delete the time %1?</translation>
    </message>
    <message>
        <source>Odosielanie mailov :</source>
        <translation>Sending mails:</translation>
    </message>
    <message>
        <source>Pridať odosielanie</source>
        <translation>Add sending</translation>
    </message>
    <message>
        <source>Upraviť odosielanie</source>
        <translation>Edit sending</translation>
    </message>
    <message>
        <source>Zmazať odosielanie</source>
        <translation>Delete sending</translation>
    </message>
    <message>
        <source>Emaily : </source>
        <translation>E-mails: </translation>
    </message>
    <message>
        <source>Pridať email</source>
        <translation>Add e-mail</translation>
    </message>
    <message>
        <source>Upraviť email</source>
        <translation>Edit e-mail</translation>
    </message>
    <message>
        <source>Zmazať email</source>
        <translation>Delete e-mail</translation>
    </message>
    <message>
        <source>Pridanie emailu dodávateľa</source>
        <translation>Adding a supplier&apos;s e-mail</translation>
    </message>
    <message>
        <source>Úprava emailu dodávateľa</source>
        <translation>Editing a supplier&apos;s e-mail</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Zmazanie mailu dodávateľa!</source>
        <translation>Deleting a supplier&apos;s e-mail!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať mail %1?</source>
        <translation>Do you really want to delete the e-mail %1?</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zmazanie dodávateľa!</source>
        <translation>Delete supplier!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať dodávateľa %1?</source>
        <translation>Do you really want to delete the supplier %1?</translation>
    </message>
    <message>
        <source>Upraviť dodávateľa - </source>
        <translation>Edit supplier - </translation>
    </message>
    <message>
        <source>Pridať dodávateľa</source>
        <translation>Add supplier</translation>
    </message>
    <message>
        <source>Názov : </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Popis : </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Skratka :</source>
        <translation>Abbreviation:</translation>
    </message>
    <message>
        <source>Objednávanie do :</source>
        <translation>Ordering until:</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>dní pred výdajom</source>
        <translation>days before serving</translation>
    </message>
</context>
<context>
    <name>DialogType</name>
    <message>
        <source>Úprava typu výdaja</source>
        <translation>Edit meal type</translation>
    </message>
    <message>
        <source>Pridanie typu výdaja</source>
        <translation>Add meal type</translation>
    </message>
    <message>
        <source>Zmazanie typu výdaja!</source>
        <translation>Delete meal type!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať typ výdaja </source>
        <translation>Do you really want to delete the meal type </translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Názov typu jedla:</source>
        <translation>Meal type name:</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Poradie v menu:</source>
        <translation>Position in the menu:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Označte túto voľbu v prípade, že je daný typ jedla (napr. polievka) automaticky dodávaný k hlavného jedlu bez objednávania a slúži len na informáciu, aká polievka v daný deň bude.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Check this when the meal type (a soup, for example) comes with the main meal without an order and is listed only to show which soup is served that day.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>automaticky bez objednávky</source>
        <translation>automatically, without an order</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>FoodModel</name>
    <message>
        <source>ID jedla</source>
        <translation>Meal ID</translation>
    </message>
    <message>
        <source>ID druhu jedla</source>
        <translation>Meal type ID</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Obrázok</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>ID dodávateľa</source>
        <translation>Supplier ID</translation>
    </message>
</context>
<context>
    <name>FoodRepository</name>
    <message>
        <source>Nepodarilo sa načítať jedlo!</source>
        <translation>The meal could not be loaded!</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať jedlá!</source>
        <translation>The meals could not be loaded!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať jedlo!</source>
        <translation>The meal could not be added!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť jedlo!</source>
        <translation>The meal could not be changed!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať jedlo! Skúste najprv zmazať všetky objednávateľné položky tohto jedla.</source>
        <translation>The meal could not be deleted! Delete its menu items first.</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať ID posledného jedla!</source>
        <translation>The ID of the last meal could not be loaded!</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>jedlo</source>
        <translation>meal</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>limit</translation>
    </message>
    <message>
        <source>Limit počtu objednávok (0 = bez limitu)</source>
        <translation>Order limit (0 = no limit)</translation>
    </message>
    <message>
        <source>Limit počtu objednávok</source>
        <translation>Order limit</translation>
    </message>
    <message>
        <source>obj.</source>
        <translation>ord.</translation>
    </message>
    <message>
        <source>Počet objednaných jedál</source>
        <translation>Meals ordered</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať menu!</source>
        <translation>The menu could not be loaded!</translation>
    </message>
</context>
<context>
    <name>FoodWidget</name>
    <message>
        <source>Najprv vytvorte dodávatela.</source>
        <translation>Create a supplier first.</translation>
    </message>
    <message>
        <source>Pripojenie na databázu zlyhalo!</source>
        <translation>The database connection failed!</translation>
    </message>
    <message>
        <source>

Alergény: 
</source>
        <translation>

Allergens: 
</translation>
    </message>
    <message>
        <source>Export jedál</source>
        <translation>Meal export</translation>
    </message>
    <message>
        <source>Zlyhalo načítanie dát z databázy!

SQL chyba: %1</source>
        <translation>Reading the data from the database failed!

SQL error: %1</translation>
    </message>
    <message>
        <source>Súbor CSV pre export</source>
        <translation>CSV file to export to</translation>
    </message>
    <message>
        <source>Súbory CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Strava - Export jedál</source>
        <translation>Catering - meal export</translation>
    </message>
    <message>
        <source>Export sa nepodarilo uložiť do súboru!</source>
        <translation>The export could not be saved to the file!</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
 Počet zapísaných záznamov: %1</source>
        <translation>The export succeeded. 
 Records written: %1</translation>
    </message>
    <message>
        <source>Súbor CSV pre import</source>
        <translation>CSV file to import</translation>
    </message>
    <message>
        <source>Importujem jedlá...</source>
        <translation>Importing meals...</translation>
    </message>
    <message>
        <source>Strava - Import jedál</source>
        <translation>Catering - meal import</translation>
    </message>
    <message>
        <source>Import dokončený. 

Počet zapísaných jedál: %1 
Počet duplikátov jedál: %2 
%3 
Počet zapísaných položiek menu: %4 
Počet duplikátov položiek menu: %5 
%6 
%7</source>
        <translation>Import finished. 

Meals written: %1 
Meal duplicates: %2 
%3 
Menu items written: %4 
Menu item duplicates: %5 
%6 
%7</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>+ pridať typ</source>
        <translation>+ add type</translation>
    </message>
    <message>
        <source>Filter - Názov jedla, popis</source>
        <translation>Filter - meal name, description</translation>
    </message>
    <message>
        <source>+ pridať jedlo</source>
        <translation>+ add meal</translation>
    </message>
    <message>
        <source>zoznam alergénov</source>
        <translation>allergen list</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Nadpis</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>obrazok</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>Dodávatel : </source>
        <translation>Supplier: </translation>
    </message>
    <message>
        <source>Cena : </source>
        <translation>Price: </translation>
    </message>
    <message>
        <source>upraviť</source>
        <translation>edit</translation>
    </message>
</context>
<context>
    <name>MenuWidget</name>
    <message>
        <source>Vytlačené</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>%1.týždeň / %2 (%3 - %4)</source>
        <translation>week %1 / %2 (%3 - %4)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Tvorba a úprava menu</source>
        <translation>Creating and editing menus</translation>
    </message>
    <message>
        <source>tvorba menu</source>
        <translation>menus</translation>
    </message>
    <message>
        <source>Objednávky zamestnanca</source>
        <translation>Orders of an employee</translation>
    </message>
    <message>
        <source>objednávky</source>
        <translation>orders</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nezobrazujú sa zamestnanci, &lt;br/&gt;ktorí sú vo vybranom týždni&lt;br/&gt;úplne mimo prac. pomeru. &lt;br/&gt;&lt;br/&gt;Pre umožnenie výberu takého &lt;br/&gt;zamestnanca, prepnite najprv&lt;br/&gt;správny týždeň.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Employees who are not employed&lt;br/&gt;on any day of the chosen week&lt;br/&gt;are not listed.&lt;br/&gt;&lt;br/&gt;To choose such an employee,&lt;br/&gt;first switch to a week&lt;br/&gt;within the employment.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Filter výberu zamestnanca</source>
        <translation>Filter the employee list</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Týždenné menu</source>
        <translation>Weekly menu</translation>
    </message>
    <message>
        <source>Starší týždeň</source>
        <translation>Older week</translation>
    </message>
    <message>
        <source>Novší týždeň</source>
        <translation>Newer week</translation>
    </message>
    <message>
        <source>Mesačný prehľad objednávok</source>
        <translation>Monthly overview of orders</translation>
    </message>
    <message>
        <source>Mesačný výpis</source>
        <translation>Monthly statement</translation>
    </message>
    <message>
        <source>na tlačiarni</source>
        <translation>to the printer</translation>
    </message>
    <message>
        <source>export do XLS</source>
        <translation>export to XLS</translation>
    </message>
    <message>
        <source>Mesačný výpis %1: %2</source>
        <translation>Monthly statement of %1: %2</translation>
    </message>
    <message>
        <source>obj. stravy</source>
        <translation>meal orders</translation>
    </message>
    <message>
        <source>objednávok</source>
        <translation>orders</translation>
    </message>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation>Print the report to a file</translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation>XLS (*.xls);;All files (*)</translation>
    </message>
    <message>
        <source>Tarvo - Mesačný výpis objednávok zamestnancov</source>
        <translation>Tarvo - Monthly statement of employees&apos; orders</translation>
    </message>
    <message>
        <source> Mesačný výpis objednávok zamestnancov - </source>
        <translation> Monthly statement of employees&apos; orders - </translation>
    </message>
    <message>
        <source>Stredisko:</source>
        <translation>Cost centre:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>pamID</source>
        <translation>Payroll ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Počet objednávok</source>
        <translation>Number of orders</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Mesačný výpis objednávok zamestnancov prebehol úspešne. 
%1</source>
        <translation>The monthly statement of employees&apos; orders was written successfully. 
%1</translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; XLS zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Writing the XLS file &quot;%1&quot; failed! 
Check that the file is not in use by another application.</translation>
    </message>
    <message>
        <source>Tarvo - Mesačný výpis objednanej stravy</source>
        <translation>Tarvo - Monthly statement of ordered meals</translation>
    </message>
    <message>
        <source> Mesačný výpis objednanej stravy - %1, %2</source>
        <translation> Monthly statement of ordered meals - %1, %2</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Typ výdaja</source>
        <translation>Serving</translation>
    </message>
    <message>
        <source>Jedlo</source>
        <translation>Meal</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>C. celkom</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Objednané</source>
        <translation>Ordered</translation>
    </message>
    <message>
        <source>Vydané</source>
        <translation>Handed out</translation>
    </message>
    <message>
        <source>Cena celkom:</source>
        <translation>Total price:</translation>
    </message>
    <message>
        <source>Mesačný výpis objednanej stravy prebehol úspešne. 
%1</source>
        <translation>The monthly statement of ordered meals was written successfully. 
%1</translation>
    </message>
    <message>
        <source>Objednávky stravy</source>
        <translation>Meal orders</translation>
    </message>
    <message>
        <source>Zamestnanec &quot;%1&quot; je mimo pracovného pomeru.
Vyberte prosím iného zamestnanca, alebo týždeň 
v rozsahu pracovného pomeru: %2</source>
        <translation>The employee &quot;%1&quot; is not employed in this week.
Please choose another employee, or a week 
within the employment: %2</translation>
    </message>
    <message>
        <source>mimo pracovný pomer</source>
        <translation>not employed</translation>
    </message>
    <message>
        <source>Kontrolný export</source>
        <translation>Control export</translation>
    </message>
    <message>
        <source>XLSX (*.xlsx);;Všetky súbory (*)</source>
        <translation>XLSX (*.xlsx);;All files (*)</translation>
    </message>
    <message>
        <source>Tarvo - Kontrolný export stravy</source>
        <translation>Tarvo - Meal control export</translation>
    </message>
    <message>
        <source>Kontrolný export stravy prebehol úspešne. 
%1</source>
        <translation>The meal control export was completed successfully. 
%1</translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Writing the file &quot;%1&quot; failed! 
Check that the file is not used by another application.</translation>
    </message>
    <message>
        <source>Kontrolný export stravy - </source>
        <translation>Meal control export - </translation>
    </message>
    <message>
        <source>    Súčet za deň a segment - %1 :</source>
        <translation>    Sum per day and serving - %1:</translation>
    </message>
    <message>
        <source>LEGENDA: %1</source>
        <translation>KEY: %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Mesačný výpis objednanej stravy</source>
        <translation>Monthly statement of ordered meals</translation>
    </message>
    <message>
        <source>Mesačný výpis objednávok zamestnancov</source>
        <translation>Monthly statement of employees&apos; orders</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ výdaju</source>
        <translation>Serving</translation>
    </message>
    <message>
        <source>Cena celkom</source>
        <translation>Total price</translation>
    </message>
    <message>
        <source>počet objednávok</source>
        <translation>number of orders</translation>
    </message>
</context>
<context>
    <name>OrderDialog</name>
    <message>
        <source>Potvrdenie objednávky</source>
        <translation>Order confirmation</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nemôže byť objednané (vyčerpaný limit)!</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; cannot be ordered (limit reached)!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nemôže byť objednané v požadovanom množstve!</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; cannot be ordered in the quantity asked for!</translation>
    </message>
    <message>
        <source>Objednateľné množstvo: %2</source>
        <translation>Quantity that can be ordered: %2</translation>
    </message>
    <message>
        <source>Objednávky tohto zamestnanca nespravujete.</source>
        <translation>You do not manage the orders of this employee.</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť objednávku!</source>
        <translation>The order could not be saved!</translation>
    </message>
    <message>
        <source>Nepodarilo sa skontrolovať limit!</source>
        <translation>The limit could not be checked!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zrušiť objednávku!</source>
        <translation>The order could not be cancelled!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať objednávku!</source>
        <translation>The order could not be added!</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Tvorba/úprava objednávky</source>
        <translation>Creating/editing an order</translation>
    </message>
    <message>
        <source>&lt;font color= #cc0001&gt;Pozor, snažíte sa vytvoriť objednávku na starý dátum!&lt;/font&gt;</source>
        <translation>&lt;font color= #cc0001&gt;Caution, you are creating an order for a past date!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Objednávka - %1 - %2 - %3</source>
        <translation>Order - %1 - %2 - %3</translation>
    </message>
</context>
<context>
    <name>OrderModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>meno</source>
        <translation>name</translation>
    </message>
    <message>
        <source>počet</source>
        <translation>quantity</translation>
    </message>
</context>
<context>
    <name>OrderableRepository</name>
    <message>
        <source>Nepodarilo sa načítať objednávateľnú položku!</source>
        <translation>The menu item could not be loaded!</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať objednávateľné položky!</source>
        <translation>The menu items could not be loaded!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať objednávateľnú položku!</source>
        <translation>The menu item could not be added!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť objednávateľnú položku!</source>
        <translation>The menu item could not be changed!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať objednávateľnú položku! Skúste najprv zmazať všetky objednávky tejto položky.</source>
        <translation>The menu item could not be deleted! Delete its orders first.</translation>
    </message>
    <message>
        <source>Nepodarilo sa uzamknúť objednávateľná položky!</source>
        <translation>The menu items could not be locked!</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať prvý dátum objednávateľnej položky!</source>
        <translation>The first menu date could not be loaded!</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať posledný dátum objednávateľnej položky!</source>
        <translation>The last menu date could not be loaded!</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Database error</translation>
    </message>
</context>
<context>
    <name>PeopleComboboxDialog</name>
    <message>
        <source>Filter zamestnanca</source>
        <translation>Employee filter</translation>
    </message>
    <message>
        <source>Filter - zamestnanec</source>
        <translation>Filter - employee</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>PeopleModel</name>
    <message>
        <source>neurčito</source>
        <translation>indefinitely</translation>
    </message>
    <message>
        <source>uid</source>
        <translation>uid</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
</context>
<context>
    <name>SegmentModel</name>
    <message>
        <source>ID segmentu</source>
        <translation>Serving ID</translation>
    </message>
    <message>
        <source>Názov segmentu</source>
        <translation>Serving name</translation>
    </message>
    <message>
        <source>Začiatok segmentu</source>
        <translation>Serving start</translation>
    </message>
    <message>
        <source>Pozícia segmentu</source>
        <translation>Serving position</translation>
    </message>
</context>
<context>
    <name>SegmentRepository</name>
    <message>
        <source>Nepodarilo sa načítať typ výdaja!</source>
        <translation>The serving could not be loaded!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať typ výdaja!</source>
        <translation>The serving could not be added!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť typ výdaja!</source>
        <translation>The serving could not be changed!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať typ výdaja! Skúste najprv zmazať všetky priradené objednávateľné položky ku typu výdaja.</source>
        <translation>The serving could not be deleted! Delete its menu items first.</translation>
    </message>
    <message>
        <source>Nepodarilo sa posunúť typ výdaja!</source>
        <translation>The serving could not be moved!</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Database error</translation>
    </message>
</context>
<context>
    <name>SettingsRepository</name>
    <message>
        <source>Nepodarilo sa načítať nastavenie!</source>
        <translation>The setting could not be loaded!</translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť nastavenie!</source>
        <translation>The setting could not be saved!</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Database error</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Zrušenie limitu počtu objednávok</source>
        <translation>Turning order limits off</translation>
    </message>
    <message>
        <source>Zakázaním limitu počtu objednávok sa vymažú všetky nastavené limity na jedlách v menu.

Naozaj si to prajete?</source>
        <translation>Turning order limits off deletes every limit set on the menu items.

Do you really want this?</translation>
    </message>
    <message>
        <source>Existujúce limity sa nepodarilo vymazať!</source>
        <translation>The existing limits could not be deleted!</translation>
    </message>
    <message>
        <source>Zmazanie Segmentu!</source>
        <translation>Delete serving!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať segment </source>
        <translation>Do you really want to delete the serving </translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Počet týždňov menu zobrazených dopredu</source>
        <translation>Weeks of menus shown ahead</translation>
    </message>
    <message>
        <source>Zobrazené dni v menu</source>
        <translation>Days shown in the menu</translation>
    </message>
    <message>
        <source>Pondelok</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Utorok</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Streda</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Štvrtok</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Piatok</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sobota</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Nedeľa</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Typy výdajov</source>
        <translation>Servings</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Obmedzenia objednávania</source>
        <translation>Ordering restrictions</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Bez obmedzení&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Zamestnanci si môžu objednávať jedlá bez obmedzení, nie sú limitovaní počtom kusov jedál alebo typmi výdaju.&lt;/p&gt;&lt;p&gt;Príklad: Ak využívate typ výdaju obed a večeru, zamestnanci si môžu objednať napríklad dve polievky a hlavné jedlo na obed a ešte k tomu dve hlavné jedlá na večeru.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Jeden kus na typy výdaja&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Zamestnanci si môžu objednať po jednom kuse z každého typu jedla vo viacerých typoch výdaja.&lt;/p&gt;&lt;p&gt;Príklad: Ak využívate typ výdaju obed a večeru, zamestnanci si môžu objednať jednu polievku a jedno hlavné jedlo z obeda, a zároveň jednu polievku a jedno hlavné jedlo aj z večere. Maximálny počet na typ jedla (polievka, hlavné jedlo) je 1 kus v každom type výdaja (obed, večera).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Jeden kus na deň&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Zamestnanci si môžu objednať len jeden kus jedla na deň.&lt;/p&gt;&lt;p&gt;Príklad: Ak využívate typ výdaju obed a večeru, zamestnanci si môžu objednať jednu polievku a jedno hlavné jedlo buď z obeda alebo z večere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;No restrictions&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Employees may order meals without restrictions on the number of pieces or the servings.&lt;/p&gt;&lt;p&gt;Example: with lunch and dinner, an employee may order two soups and a main meal for lunch and two more main meals for dinner.&lt;/p&gt;&lt;p&gt;&lt;b&gt;One piece per serving&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Employees may order one piece of each meal type in each serving.&lt;/p&gt;&lt;p&gt;Example: with lunch and dinner, an employee may order one soup and one main meal for lunch and one soup and one main meal for dinner.&lt;/p&gt;&lt;p&gt;&lt;b&gt;One piece per day&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Employees may order only one piece of each meal type a day.&lt;/p&gt;&lt;p&gt;Example: with lunch and dinner, an employee may order one soup and one main meal either for lunch or for dinner.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bez obmedzení</source>
        <translation>No restrictions</translation>
    </message>
    <message>
        <source>Jeden kus na typy výdaja</source>
        <translation>One piece per serving</translation>
    </message>
    <message>
        <source>Jeden kus na deň</source>
        <translation>One piece per day</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Povolením limitu počtu objednávok získate možnosť nastaviť pri vytváraní denného menu maximálny počet všetkých objednávok na jedlo v daný deň.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;With order limits, the day menu can cap the number of all orders of a meal on that day.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>povoliť limit počtu objednávok</source>
        <translation>allow order limits</translation>
    </message>
    <message>
        <source>background-color: white</source>
        <translation>background-color: white</translation>
    </message>
</context>
<context>
    <name>SupplierModel</name>
    <message>
        <source>- všetci dodávatelia -</source>
        <translation>- all suppliers -</translation>
    </message>
    <message>
        <source> dní pred výdajom.</source>
        <translation> days before serving.</translation>
    </message>
</context>
<context>
    <name>SupplierRepository</name>
    <message>
        <source>Nepodarilo sa načítať dodávateľa!</source>
        <translation>The supplier could not be loaded!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať dodávateľa!</source>
        <translation>The supplier could not be added!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť dodávateľa!</source>
        <translation>The supplier could not be changed!</translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť dodávateľa!</source>
        <translation>The supplier could not be saved!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať dodávateľa! Skúste najprv zrušiť priradenie strediska a zmazať jedlá priradené dodávateľovi.</source>
        <translation>The supplier could not be deleted! Remove its cost centre links and delete its meals first.</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať kontrolný mail strediska!</source>
        <translation>The control e-mail of the cost centre could not be added!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť kontrolný mail strediska!</source>
        <translation>The control e-mail of the cost centre could not be changed!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať kontrolný mail strediska!</source>
        <translation>The control e-mail of the cost centre could not be deleted!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať mail dodávateľa!</source>
        <translation>The supplier e-mail could not be added!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť mail dodávateľa!</source>
        <translation>The supplier e-mail could not be changed!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať maily dodávateľa!</source>
        <translation>The supplier e-mails could not be deleted!</translation>
    </message>
    <message>
        <source>Nepodarilo sa priradiť dodávateľa k stredisku!</source>
        <translation>The supplier could not be linked to the cost centre!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zrušiť priradenie dodávateľa k stredisku!</source>
        <translation>The supplier could not be unlinked from the cost centre!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať čas odosielania emailov dodávatelovi.</source>
        <translation>The send time could not be added.</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť čas odosielania emailov dodávatelovi.</source>
        <translation>The send time could not be changed.</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať  čas odosielania emailov dodávatelovi.</source>
        <translation>The send time could not be loaded.</translation>
    </message>
    <message>
        <source>Nepodarilo sa zrušiť čas odosielania emailov dodávatelovi.</source>
        <translation>The send time could not be deleted.</translation>
    </message>
    <message>
        <source>Nepodarilo sa zrušiť časy odosielania emailov dodávatelovi.</source>
        <translation>The send times could not be deleted.</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať časy odosielania emailov dodávatelovi.</source>
        <translation>The supplier&apos;s mail send times could not be loaded.</translation>
    </message>
</context>
<context>
    <name>SupplierWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Názov Strediska</source>
        <translation>Branch name</translation>
    </message>
    <message>
        <source>Strediská :</source>
        <translation>Branches:</translation>
    </message>
    <message>
        <source>Názov dodávateľa</source>
        <translation>Supplier name</translation>
    </message>
    <message>
        <source>Dodávatelia : </source>
        <translation>Suppliers: </translation>
    </message>
    <message>
        <source>+ Pridať dodávatela</source>
        <translation>+ Add a supplier</translation>
    </message>
    <message>
        <source>Kontrolné emaily : </source>
        <translation>Control e-mails: </translation>
    </message>
    <message>
        <source>Pridať email</source>
        <translation>Add e-mail</translation>
    </message>
    <message>
        <source>Upraviť email</source>
        <translation>Edit e-mail</translation>
    </message>
    <message>
        <source>Zmazať email</source>
        <translation>Delete e-mail</translation>
    </message>
    <message>
        <source>Popis : </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Skratka : </source>
        <translation>Shortcut: </translation>
    </message>
    <message>
        <source>Emaily dodávateľa : </source>
        <translation>Supplier&apos;s e-mails: </translation>
    </message>
    <message>
        <source>Objednávanie do :</source>
        <translation>Orders until:</translation>
    </message>
    <message>
        <source>dní pred výdajom</source>
        <translation>days before serving</translation>
    </message>
    <message>
        <source>Odosielanie mailov :</source>
        <translation>Sending e-mails:</translation>
    </message>
    <message>
        <source>Upraviť dodávateľa</source>
        <translation>Edit the supplier</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Pridanie kontrolného emailu</source>
        <translation>Adding a control e-mail</translation>
    </message>
    <message>
        <source>Úprava kontrolného emailu</source>
        <translation>Editing a control e-mail</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať mail </source>
        <translation>Do you really want to delete the e-mail </translation>
    </message>
    <message>
        <source>Zmazanie kontrolného mailu!</source>
        <translation>Deleting a control e-mail!</translation>
    </message>
</context>
<context>
    <name>TypeModel</name>
    <message>
        <source>ID druhu jedla</source>
        <translation>Meal type ID</translation>
    </message>
    <message>
        <source>Typ jedla</source>
        <translation>Meal type</translation>
    </message>
</context>
<context>
    <name>TypeRepository</name>
    <message>
        <source>Nepodarilo sa načítať typ jedla !</source>
        <translation>The meal type could not be loaded!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať typ jedla !</source>
        <translation>The meal type could not be added!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť typ jedla !</source>
        <translation>The meal type could not be changed!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať typ jedla ! Skúste pred zmazaním typu jedla najprv zmazať všetky jedlá tohoto typu.</source>
        <translation>The meal type could not be deleted! Delete the meals of this type first.</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Database error</translation>
    </message>
</context>
</TS>
