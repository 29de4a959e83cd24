/*
 * Lets the user set up one payroll export target: its code tables, export folder, options and
 * chosen people. The constructor builds a page for each target; setCurrentPam then picks one and
 * loadTarget fills it from GlobalSettings. Cell edits arrive through slots bound by object name
 * and go into the code maps, people into selPeople, and none of this is stored until
 * on_butUlozit_clicked writes it in one transaction. A target's position in PamTargets::targets()
 * is also its index in pages, PageNames, pamNames and the widget stack, so these must keep the
 * same order.
 */
#include "dialogpamsettings.h"
#include "ui_dialogpamsettings.h"

#include "branchgroupfilterwidget.h"
#include "currentadmin.h"
#include "globalsettings.h"
#include "pamfilterbar.h"
#include "pamtargets.h"
#include "processglobals.h"
#include "programstate.h"
#include "texthelpers.h"
#include "uiservices.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QScrollArea>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtDebug>

using PamTargets::Target;

namespace {

// buildPage takes the entry at the target's position in PamTargets::targets(), so a target added
// or moved there needs the same change here, and the list must not be shorter than targets(). The
// names are object names; placePages also derives the scroll areas' names from them, such as
// pageVemaScroll.
const char *const PageNames[] = {"pageTaloma", "pageTessal", "pagePARVI", "pageHour", "pageKlemta", "pageKrotel",
                                 "pageMoney",  "pageVema",   "pageAbra",  "pageCora", "pageZudiv",  "pageKetlo",
                                 "pageKodas",  "page_2",     "page",      "page_3",   "page_4",     "page_9",
                                 "page_10",    "page_11",    "page_12",   "page_13",  "page_14",    "page_15",
                                 "page_16",    "page_17",    "page_18",   "page_19",  "page_20",    "page_21",
                                 "page_22",    "page_23",    "page_24",   "page_25"};

// A vars value read as a flag: a missing key gives `fallback`.
bool flag(const QString &key, bool fallback)
{
    return GlobalSettings::variableGet(key, fallback).toBool();
}

// The position in the list is the stored value: on_butUlozit_clicked saves currentIndex as
// closType and loadTarget sets it back, so 0 to 3 must keep their meaning and a new level belongs
// at the end. The texts name their translation context because a free function has no tr of its
// own.
QComboBox *closureCombo(const QString &name, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setIconSize(QSize(24, 24));
    combo->addItem(QCoreApplication::translate("DialogPamSettings", "otvorená"));
    combo->addItem(QIcon(QStringLiteral(":/images/finalized.png")),
                   QCoreApplication::translate("DialogPamSettings", "skontrolovaná"));
    combo->addItem(QIcon(QStringLiteral(":/images/checked.png")), QCoreApplication::translate("DialogPamSettings", "schválená"));
    combo->addItem(QIcon(QStringLiteral(":/images/locked.png")), QCoreApplication::translate("DialogPamSettings", "zamknutá"));
    return combo;
}

QGroupBox *row(QWidget *parent, int minHeight, const QList<QWidget *> &widgets)
{
    auto *box = new QGroupBox(parent);
    box->setMinimumHeight(minHeight);
    auto *layout = new QHBoxLayout(box);
    // The layout makes the box the parent of each widget, so callers can pass widgets made without
    // one and the box deletes them.
    for (QWidget *w : widgets)
        layout->addWidget(w);
    layout->addStretch();
    return box;
}

} // namespace

// The order counts. The pages must sit in the stack before an index is set, pamNames must follow
// targets() because setCurrentPam uses a name's position as the target number, and the item lists
// must be filled before a target is loaded. No target's own settings are read here; that waits for
// setCurrentPam.
DialogPamSettings::DialogPamSettings(QWidget *parent) : QDialog(parent), ui(new Ui::DialogPamSettings)
{
    // The pages are children of the dialog before the form binds its slots by name.
    buildPages();
    // setupUi ends by connecting slots such as on_tableConvertVema_cellChanged to the children
    // that exist at that moment. A table or folder button created later would stay without its
    // slot.
    ui->setupUi(this);
    placePages();
    ui->tabWidget->setCurrentWidget(ui->tabSettings);
    ui->stackSettings->setCurrentIndex(7);
    ui->label_26->hide();
    ui->comboGroups->hide();
    for (const Target &t : PamTargets::targets())
        pamNames << t.displayName;
    // 0 is also a real target, so this number does not tell whether one was chosen; targetLoaded
    // does.
    currentPamId = 0;
    ui->butUlozit->setEnabled(true);
    // The default for targets that have no list of their own; setCorrectPamIpseList replaces it
    // when the target is loaded.
    currentIpseList = PamTargets::itemNames(PamTargets::BaseList);
    ipseListTaloma = PamTargets::itemNames(PamTargets::TalomaList);
    ipseListTessal = PamTargets::itemNames(PamTargets::TessalList);
    ipseListKodas = PamTargets::itemNames(PamTargets::KodasList);
    ipseListReroz = PamTargets::itemNames(PamTargets::RerozList);
    ipseListOptimal = PamTargets::itemNames(PamTargets::OptimalList);
    ipseListSap = PamTargets::itemNames(PamTargets::SapList);
    ipseListParvi = PamTargets::itemNames(PamTargets::ParviList);
    ipseListLumera = PamTargets::itemNames(PamTargets::LumeraList);
    ipseListVozor = PamTargets::itemNames(PamTargets::VozorList);
    ipseListUlvet = PamTargets::itemNames(PamTargets::UlvetList);
    ipseListProlmy = PamTargets::itemNames(PamTargets::ProlmyList);
    ipseListSpin = PamTargets::itemNames(PamTargets::SpinList);
    ipseListPerm = PamTargets::itemNames(PamTargets::PermList);
    ipseListDatac = PamTargets::itemNames(PamTargets::DatacList);
    ipseListKlemtaw = PamTargets::itemNames(PamTargets::KlemtawList);
    ipseListSotrak = PamTargets::itemNames(PamTargets::SotrakList);
    ipseListQi = PamTargets::itemNames(PamTargets::QiList);
    ipseListVema = PamTargets::itemNames(PamTargets::VemaList);
    alterListDatac = PamTargets::itemNames(PamTargets::AlterDatacList);
    alterListQi = PamTargets::itemNames(PamTargets::AlterQiList);

    freeModel = new QSqlQueryModel(this);
    usedModel = new QSqlQueryModel(this);
    freeProxy = showPamPeople(this, ui->tableFree, freeModel, &DialogPamSettings::setCurFreePid);
    usedProxy = showPamPeople(this, ui->tableUsed, usedModel, &DialogPamSettings::setCurUsedPid);
    restrictGUI();
    init();
}

DialogPamSettings::~DialogPamSettings()
{
    delete ui;
}

// Pages.

void DialogPamSettings::buildPages()
{
    const QVector<Target> &all = PamTargets::targets();
    for (int i = 0; i < all.size(); ++i)
        pages << buildPage(i);
}

void DialogPamSettings::placePages()
{
    for (const Page &page : qAsConst(pages)) {
        // A page larger than the dialog scrolls (the dialog fits a small screen).
        auto *scroll = new QScrollArea;
        scroll->setObjectName(page.page->objectName() + QStringLiteral("Scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // setWidget moves the page from the dialog into the scroll area, which then owns it. The
        // pointers kept in pages stay valid.
        scroll->setWidget(page.page);
        ui->stackSettings->addWidget(scroll);
    }
}

// Starts with one column and no rows; qtwLoadValues adds the rows and header texts when a target
// is loaded. The caller's layout gives the table its parent.
QTableWidget *DialogPamSettings::newCodeTable(const QString &name)
{
    auto *table = new QTableWidget(0, 1);
    table->setObjectName(name);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setAlternatingRowColors(true);
    table->setCornerButtonEnabled(true);
    table->horizontalHeader()->setDefaultSectionSize(35);
    table->verticalHeader()->setCascadingSectionResizes(true);
    table->verticalHeader()->setDefaultSectionSize(18);
    return table;
}

// Builds one target's page and returns the pointers that loading and saving use later. The title
// goes on the page itself, the rest on host, which is the page or, for Optimal, the inner page of
// a nested stack. On the left stands the code table, on the right the folder, the notes, the
// extras and the second table. p.table and p.alter are set only where the target has such a table,
// so code that uses them must check.
DialogPamSettings::Page DialogPamSettings::buildPage(int target)
{
    const Target &t = PamTargets::targets().at(target);
    Page p;
    p.page = new QWidget(this);
    p.page->setObjectName(QString::fromLatin1(PageNames[target]));
    auto *pageLayout = new QVBoxLayout(p.page);
    QWidget *host = p.page;
    QVBoxLayout *hostLayout = pageLayout;

    auto *title = new QLabel(t.pageTitle, p.page);
    title->setMinimumSize(0, 0);
    title->setProperty("titleText", true);
    pageLayout->addWidget(title);
    if (t.keyWord == QLatin1String("Optimal")) {
        // The first OPTIMALsoft instance sits on the fixed page of a nested stack.
        auto *nested = new QStackedWidget(p.page);
        nested->setObjectName(QStringLiteral("stackSettings_2"));
        // Made without a parent; adding it to the nested stack below gives it one, so its children
        // are found when slots are bound by name.
        host = new QWidget;
        host->setObjectName(QStringLiteral("page_6"));
        hostLayout = new QVBoxLayout(host);
        hostLayout->setContentsMargins(0, 0, 0, 0);
        nested->addWidget(host);
        nested->setCurrentWidget(host);
        pageLayout->addWidget(nested);
    }

    auto *columns = new QHBoxLayout;
    hostLayout->addLayout(columns);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    if (t.hasTable()) {
        left->addWidget(new QLabel(t.keyWord == QLatin1String("Perm") ? tr("Priradenie ID prerušení:")
                                                                      : tr("Prevodná tabuľka odchýliek:"),
                                   host));
        // The name must fit a slot: with the suffix Vema it is tableConvertVema, served by
        // on_tableConvertVema_cellChanged. Without that match the user's edits would not reach the
        // code maps.
        p.table = newCodeTable(QStringLiteral("tableConvert") + t.suffix);
        left->addWidget(p.table);
    } else {
        // The table's column stays, empty.
        left->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }

    right->addWidget(new QLabel(tr("Priečinok pre Export:"), host));
    auto *pathRow = new QHBoxLayout;
    p.path = new QLineEdit(host);
    // pathOf finds this field again by its full name, and the button beside it needs the same
    // suffix for its slot: editExpPathVema goes with butSelExportDirVema.
    p.path->setObjectName(QStringLiteral("editExpPath") + t.suffix);
    auto *dirButton = new QToolButton(host);
    dirButton->setObjectName(QStringLiteral("butSelExportDir") + t.suffix);
    dirButton->setText(QStringLiteral("..."));
    pathRow->addWidget(p.path);
    pathRow->addWidget(dirButton);
    right->addLayout(pathRow);

    QLabel *annotation = nullptr;
    if (t.hasTable()) {
        annotation = new QLabel(tr("<html><head/><body><p>Položky, ktoré <span style=\" font-weight:600;\">nemajú</span> "
                                   "priradený kód, nebudú exportované.</p></body></html>"),
                                host);
        annotation->setWordWrap(true);
        // Keyed by target position, 17 to 24, so moving a target in targets() means changing these
        // keys; other annotations get an empty object name.
        static const QMap<int, const char *> annotationNames{{17, "labelAnnot_33"}, {18, "labelAnnot_35"},
                                                             {19, "labelAnnot_36"}, {20, "labelAnnot_39"},
                                                             {21, "labelAnnot_40"}, {22, "labelAnnot_64"},
                                                             {23, "labelAnnot_65"}, {24, "labelAnnot_66"}};
        annotation->setObjectName(QString::fromLatin1(annotationNames.value(target, "")));
        right->addWidget(annotation);
    }
    // Extras come before the second table because Datac and Qi add its heading there. The
    // annotation is null for a target without a code table; the Vema and Sap branches write to it,
    // so these two need a table.
    addPageExtras(target, right, annotation);
    if (t.hasAlter()) {
        p.alter = newCodeTable(QStringLiteral("tableConvert") + t.suffix + QStringLiteral("Alter"));
        p.alter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        right->addWidget(p.alter);
    }
    right->addStretch();
    return p;
}

void DialogPamSettings::addPageExtras(int target, QVBoxLayout *column, QWidget *annotation)
{
    const QString keyWord = PamTargets::targets().at(target).keyWord;
    QWidget *host = column->parentWidget() ? column->parentWidget() : nullptr;
    auto *label = qobject_cast<QLabel *>(annotation);
    if (keyWord == QLatin1String("PARVI")) {
        cbVouch = new QCheckBox(tr("Exportovať tiež stravné lístky do súboru \"stravne.xls\""));
        cbVouch->setObjectName(QStringLiteral("cbVouch"));
        column->addWidget(row(host, 0, {cbVouch}));
    } else if (keyWord == QLatin1String("HOUR")) {
        auto *box = new QGroupBox(tr(" Export do XLS "));
        box->setObjectName(QStringLiteral("groupBox"));
        box->setMinimumHeight(58);
        auto *layout = new QVBoxLayout(box);
        auto *text = new QLabel(tr("<html><head/><body><p>Špecifický export do EXCEL XLS.</p><p>Prerušenia bez "
                                   "prideleného kódu (prázdne) budú<span style=\" font-weight:600;\"> ignorované</span>. "
                                   "</p></body></html>"));
        text->setWordWrap(true);
        cbXlsActive = new QCheckBox(tr("Povoliť"));
        cbXlsActive->setObjectName(QStringLiteral("cbXlsActive"));
        cbCsvActive = new QCheckBox(tr("Povoliť aj  CSV export"));
        cbCsvActive->setObjectName(QStringLiteral("cbCsvActive"));
        cbCsvActive->setChecked(true);
        cbCsvActive->setEnabled(false);
        // The CSV box starts ticked and locked, and can be changed only while XLS is ticked.
        // loadTarget's setChecked also fires toggled when the state changes, so a stored XLS flag
        // unlocks the box as a click would.
        connect(cbXlsActive, &QCheckBox::toggled, cbCsvActive, &QWidget::setEnabled);
        layout->addWidget(text);
        layout->addWidget(cbXlsActive);
        layout->addWidget(cbCsvActive);
        column->addWidget(box);
    } else if (keyWord == QLatin1String("Vema")) {
        label->setText(tr(
            "<html><head/><body><p>Položky, ktoré <span style=\" font-weight:600;\">nemajú</span> priradený žiadny kód, "
            "nebudú exportované.</p><p>Kód obsahuje 3 položky (var,odmdr,neodr), ktoré sú oddelené čiarkou &quot;,&quot; "
            "<span style=\" font-weight:600;\">bez medzier</span>.</p><p>Pri nemocenských neprít. je na pozícii kódu "
            "&quot;neodr&quot; kód &quot;prndr&quot; - to je však ošetrené v programe, tu sa zadáva ako 3. v "
            "poradí.</p><p>Potrebné hodnoty týchto kódov sú uvedené v číselníkoch PAM VEMA.</p><p>Oddeľovací znak "
            "čiarka musí byť aj v prípade, ak sa položka neuvádza, napr. 4,,95 </p><p><span style=\" "
            "font-weight:600;\">Pre neprítomnosti hodnota &quot;var&quot; (podľa číselníka &quot;cvarzad &quot;) : "
            "</span></p><p><span style=\" font-weight:600;\">2</span> - exportuje sa ako celodenná/viacdenná zadaním "
            "intervalu dní</p><p><span style=\" font-weight:600;\">3</span> - exportuje sa každý deň zadaním dňa "
            "&quot;zac&quot; a uvedením hodín v stĺpci &quot;hodiny&quot;</p><p><span style=\" "
            "font-weight:600;\">4</span> - špeciálne<span style=\" font-weight:600;\"> len Dovolenka</span></p><p><span "
            "style=\" font-weight:600;\">7</span> - Nemocenské neprítomnosti</p><p><span style=\" "
            "font-weight:600;\">Odchýlka</span> (doplnené prerušenie) <span style=\" font-weight:600;\">označená kódom "
            "1,X,</span>  sa bude <span style=\" font-weight:600;\">exportovať ako príplatok</span> (podobne ako "
            "nadčas)</p></body></html>"));
        auto *line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        column->addWidget(line);
        auto *own = new QGroupBox(tr("Vlastné prerušenia"));
        own->setMinimumHeight(167);
        auto *ownLayout = new QVBoxLayout(own);
        auto *hint = new QLabel(tr("Do zoznamu prerušení je možné doplniť: (Menu: Zoznamy -> Prerušenia -> Pridať prerušenie)"));
        hint->setWordWrap(true);
        ownLayout->addWidget(hint);
        auto *legend = new QTableWidget(3, 2);
        legend->setObjectName(QStringLiteral("tableWidget"));
        legend->setHorizontalHeaderLabels({tr("Neprítomnosť"), tr("Kód")});
        const QStringList rows{tr("Neospravedlnená Absencia"), QStringLiteral("3,,60"), tr("Nepracovný úraz"),
                               QStringLiteral("7,,101"), tr("Pracovný úraz"), QStringLiteral("7,,102")};
        // The list holds name and code in turn, so i / 2 is the row and i % 2 the column: entry 3,
        // "7,,101", lands in row 1, column 1.
        for (int i = 0; i < rows.size(); ++i)
            legend->setItem(i / 2, i % 2, new QTableWidgetItem(rows.at(i)));
        legend->setEditTriggers(QAbstractItemView::NoEditTriggers);
        legend->setSelectionMode(QAbstractItemView::NoSelection);
        legend->setTabKeyNavigation(false);
        legend->setDragDropMode(QAbstractItemView::NoDragDrop);
        legend->setCornerButtonEnabled(false);
        legend->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        legend->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        legend->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        legend->verticalHeader()->hide();
        legend->horizontalHeader()->setHighlightSections(false);
        legend->horizontalHeader()->setDefaultSectionSize(200);
        legend->horizontalHeader()->setMinimumSectionSize(35);
        legend->horizontalHeader()->setStretchLastSection(true);
        legend->setColumnWidth(0, 350);
        ownLayout->addWidget(legend);
        auto *more = new QLabel(tr("a ďalšie neprítomnosti s kódom 3,,X - kde \"X\" je kód podľa číselníka Vema"));
        more->setWordWrap(true);
        ownLayout->addWidget(more);
        column->addWidget(own);
        spinDefaultCicin = new QSpinBox;
        spinDefaultCicin->setObjectName(QStringLiteral("spinDefaultCicin"));
        spinDefaultCicin->setRange(0, 999999999);
        spinDefaultCicin->setMaximumSize(50, 20);
        spinDefaultCicin->setToolTip(tr("<html><head/><body><p>Hodnoty sa priradia ako Zaradenie v editácii "
                                        "Zamestnancov.</p></body></html>"));
        column->addWidget(row(host, 0, {new QLabel(tr("Východzia hodnota \"cicin\" :")), spinDefaultCicin,
                                        new QLabel(tr("(Ak nie je priradené \"Zaradenie\")"))}));
    } else if (keyWord == QLatin1String("Sap")) {
        label->setText(tr("<html><head/><body><p>Položky, ktoré <span style=\" font-weight:600;\">nemajú</span> priradený "
                          "kód, nebudú exportované.</p><p>Pre <span style=\" font-weight:600;\">správne hodnoty PN a "
                          "OČR</span> je nutné  pri týchto prerušeniach aktivovať voľbu &quot;<span style=\" "
                          "font-weight:600;\">pokračuje cez víkend</span>&quot; v nastavení prerušenia.</p></body></html>"));
    } else if (keyWord == QLatin1String("Lumera")) {
        comboClosureType = closureCombo(QStringLiteral("comboClosureType"), nullptr);
        auto *lockLabel = new QLabel(tr("Úroveň uzamknutia dochádzky"));
        lockLabel->setObjectName(QStringLiteral("label_75"));
        QGroupBox *box = row(host, 38, {lockLabel, comboClosureType});
        box->setObjectName(QStringLiteral("groupBox_4"));
        box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        column->addWidget(box);
    } else if (keyWord == QLatin1String("Datac")) {
        column->addSpacing(25);
        auto *line = new QFrame;
        line->setObjectName(QStringLiteral("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        column->addWidget(line);
        column->addWidget(new QLabel(tr("Alternatívne kódy pre celodenné alebo viacdenné odchýlky:")));
    } else if (keyWord == QLatin1String("Klemtaw")) {
        cbDays05 = new QCheckBox(tr("Neúplné pracovné dni exportovať v tvare x.5, nie výpočtom (delené fondom). "));
        cbDays05->setObjectName(QStringLiteral("cbDays05"));
        cbDays05->setToolTip(tr("<html><head/><body><p>Ak je zaškrtnuté, bude napr. 2.1 aj 2.9 exportovať ako "
                                "2.5</p></body></html>"));
        column->addWidget(cbDays05);
    } else if (keyWord == QLatin1String("Sotrak")) {
        comboClosureTypeSotrak = closureCombo(QStringLiteral("comboClosureTypeSotrak"), nullptr);
        column->addWidget(row(host, 38, {new QLabel(tr("Úroveň uzamknutia dochádzky")), comboClosureTypeSotrak}));
        cbSumarize = new QCheckBox(tr("Sumarizovať rovnaké časové zložky"));
        cbSumarize->setObjectName(QStringLiteral("cbSumarize"));
        column->addWidget(row(host, 48, {cbSumarize}));
    } else if (keyWord == QLatin1String("Qi")) {
        column->addSpacing(40);
        column->addWidget(new QLabel(tr("Alternatívne kódy:")));
    }
}

QTableWidget *DialogPamSettings::tableOf(const QString &keyWord, bool alter) const
{
    const Target *t = PamTargets::byKeyWord(keyWord);
    // The pointer difference gives the target's position, which works only while byKeyWord returns
    // a pointer into the same vector as targets(). An unknown key word gives -1, for which value
    // returns a default Page instead of reading out of range.
    const int index = t ? int(t - PamTargets::targets().constData()) : -1;
    return alter ? pages.value(index).alter : pages.value(index).table;
}

QLineEdit *DialogPamSettings::pathOf(const QString &suffix) const
{
    // The slot macro knows only the suffix, so the field is found by object name. The result is
    // null when no page has that suffix.
    for (const Page &p : pages)
        if (p.path->objectName() == QStringLiteral("editExpPath") + suffix)
            return p.path;
    return nullptr;
}

// Defines one click slot per target; X becomes part of the slot's name and, as text, the suffix
// for pathOf. Each X must equal the suffix of a target, or Qt finds no button for the slot.
#define PAM_FOLDER_SLOT(X)                                                                                             \
    void DialogPamSettings::on_butSelExportDir##X##_clicked() { chooseExportDir(pathOf(QStringLiteral(#X))); }
PAM_FOLDER_SLOT()
PAM_FOLDER_SLOT(Tessal)
PAM_FOLDER_SLOT(Parvi)
PAM_FOLDER_SLOT(Hour)
PAM_FOLDER_SLOT(Klemta)
PAM_FOLDER_SLOT(Krotel)
PAM_FOLDER_SLOT(Money)
PAM_FOLDER_SLOT(Vema)
PAM_FOLDER_SLOT(Abra)
PAM_FOLDER_SLOT(Cora)
PAM_FOLDER_SLOT(Zudiv)
PAM_FOLDER_SLOT(Ketlo)
PAM_FOLDER_SLOT(Kodas)
PAM_FOLDER_SLOT(Varnel)
PAM_FOLDER_SLOT(Reroz)
PAM_FOLDER_SLOT(Txt)
PAM_FOLDER_SLOT(Optimal)
PAM_FOLDER_SLOT(Sap)
PAM_FOLDER_SLOT(Optimal2)
PAM_FOLDER_SLOT(Optimal3)
PAM_FOLDER_SLOT(Lumera)
PAM_FOLDER_SLOT(Vozor)
PAM_FOLDER_SLOT(Ulvet)
PAM_FOLDER_SLOT(Prolmy)
PAM_FOLDER_SLOT(Spin)
PAM_FOLDER_SLOT(Perm)
PAM_FOLDER_SLOT(Vessla)
PAM_FOLDER_SLOT(Elall)
PAM_FOLDER_SLOT(Datac)
PAM_FOLDER_SLOT(Nugget)
PAM_FOLDER_SLOT(Klemtaw)
PAM_FOLDER_SLOT(Ifs)
PAM_FOLDER_SLOT(Sotrak)
PAM_FOLDER_SLOT(Qi)
#undef PAM_FOLDER_SLOT

// Each code table with its target's key word.
#define PAM_CELL_SLOT(X, KEYWORD)                                                                                      \
    void DialogPamSettings::on_tableConvert##X##_cellChanged(int row, int column)                                    \
    {                                                                                                                  \
        qtwChangeValue(QStringLiteral(KEYWORD), tableOf(QStringLiteral(KEYWORD)), row, column);                        \
    }
PAM_CELL_SLOT(, "Taloma")
PAM_CELL_SLOT(Tessal, "Tessal")
PAM_CELL_SLOT(Parvi, "PARVI")
PAM_CELL_SLOT(Hour, "HOUR")
PAM_CELL_SLOT(Klemta, "KLEMTA")
PAM_CELL_SLOT(Krotel, "Krotel")
PAM_CELL_SLOT(Money, "Money")
PAM_CELL_SLOT(Vema, "Vema")
PAM_CELL_SLOT(Abra, "Abra")
PAM_CELL_SLOT(Cora, "Cora")
PAM_CELL_SLOT(Zudiv, "Zudiv")
PAM_CELL_SLOT(Ketlo, "Ketlo")
PAM_CELL_SLOT(Kodas, "Kodas")
PAM_CELL_SLOT(Varnel, "Varnel")
PAM_CELL_SLOT(Reroz, "Reroz")
PAM_CELL_SLOT(Optimal, "Optimal")
PAM_CELL_SLOT(Sap, "Sap")
PAM_CELL_SLOT(Optimal2, "Optimal2")
PAM_CELL_SLOT(Optimal3, "Optimal3")
PAM_CELL_SLOT(Lumera, "Lumera")
PAM_CELL_SLOT(Vozor, "Vozor")
PAM_CELL_SLOT(Ulvet, "Ulvet")
PAM_CELL_SLOT(Prolmy, "Prolmy")
PAM_CELL_SLOT(Spin, "Spin")
PAM_CELL_SLOT(Perm, "Perm")
PAM_CELL_SLOT(Vessla, "Vessla")
PAM_CELL_SLOT(Elall, "Elall")
PAM_CELL_SLOT(Datac, "Datac")
PAM_CELL_SLOT(Nugget, "Nugget")
PAM_CELL_SLOT(Klemtaw, "Klemtaw")
PAM_CELL_SLOT(Ifs, "Ifs")
PAM_CELL_SLOT(Sotrak, "Sotrak")
PAM_CELL_SLOT(Qi, "Qi")
#undef PAM_CELL_SLOT

void DialogPamSettings::on_tableConvertDatacAlter_cellChanged(int row, int column)
{
    // The row number alone gives the key here, so edits go to qtwAlterMap and leave the main
    // table's maps untouched.
    qtwChangeAlterValue(QStringLiteral("Datac"), tableOf(QStringLiteral("Datac"), true), row, column);
}

void DialogPamSettings::on_tableConvertQiAlter_cellChanged(int row, int column)
{
    qtwChangeAlterValue(QStringLiteral("Qi"), tableOf(QStringLiteral("Qi"), true), row, column);
}

void DialogPamSettings::chooseExportDir(QLineEdit *edit)
{
    const QString dir = UiServices::instance()->getExistingDirectory(this, QString(), QString());
    if (!dir.isEmpty())
        edit->setText(QDir(dir).absolutePath());
}

// Choosing and loading a target.

bool DialogPamSettings::setCurrentPam(const QString &pamName)
{
    // Takes the display name, not the key word, and returns false without touching the dialog when
    // no target has it. Call it once per dialog: loading adds rows to the table and ids to
    // qtwIidList without clearing them, and qtwChangeValue relies on row numbers matching that
    // list.
    if (!pamNames.contains(pamName))
        return false;
    const int id = int(pamNames.indexOf(pamName));
    if (id < 0 || id >= ui->stackSettings->count())
        return false;
    currentPamId = id;
    ui->stackSettings->setCurrentIndex(id);
    setWindowTitle(QStringLiteral("%1 - %2").arg(windowTitle(), pamName));
    qDebug() << "DialogPamSettings::setCurrentPam() :: pamID:" << id << pamName;
    loadTarget(id);
    targetLoaded = true;
    return true;
}

// Fills the page and the shared fields from the target's stored keys; an extra checkbox is touched
// only for the target it belongs to. The defaults given here must agree with how
// on_butUlozit_clicked saves: a flag that it deletes when off must default to false.
void DialogPamSettings::loadTarget(int target)
{
    const Target &t = PamTargets::targets().at(target);
    const Page &page = pages.at(target);
    const QString &k = t.keyWord;
    ui->cbActive->setChecked(flag(PamTargets::key(k, QStringLiteral("active")), false));
    if (cbXlsActive && k == QLatin1String("HOUR")) {
        cbXlsActive->setChecked(flag(PamTargets::key(k, QStringLiteral("XlsActive")), false));
        // Defaults to true, which is why the save stores this flag's false outright and does not
        // delete the key; sumarize below works the same way.
        cbCsvActive->setChecked(flag(PamTargets::key(k, QStringLiteral("CsvActive")), true));
    }
    if (cbDays05 && k == QLatin1String("Klemtaw"))
        cbDays05->setChecked(flag(PamTargets::key(k, QStringLiteral("isDay05")), false));
    if (cbSumarize && k == QLatin1String("Sotrak"))
        cbSumarize->setChecked(flag(PamTargets::key(k, QStringLiteral("sumarize")), true));
    page.path->setText(GlobalSettings::variableGet(PamTargets::key(k, QStringLiteral("exportPath")), QString()).toString());
    if (cbVouch && k == QLatin1String("PARVI"))
        cbVouch->setChecked(flag(PamTargets::key(k, QStringLiteral("vouch")), false));
    // Default 1, the Vema writer's own: with 0 an unchanged save would change what it exports.
    if (spinDefaultCicin && k == QLatin1String("Vema"))
        spinDefaultCicin->setValue(GlobalSettings::variableGet(PamTargets::key(k, QStringLiteral("defaultCicin")), 1).toInt());
    QComboBox *closure = k == QLatin1String("Lumera") ? comboClosureType
        : k == QLatin1String("Sotrak")                ? comboClosureTypeSotrak
                                                      : nullptr;
    if (closure) {
        // A missing level comes back as empty text, which fails toInt, so the combo shows its
        // first entry, 0. A value that is not a number ends there too.
        bool ok = false;
        const int level = GlobalSettings::variableGet(PamTargets::key(k, QStringLiteral("closType")), QString()).toInt(&ok);
        closure->setCurrentIndex(ok ? level : 0);
    }

    if (page.table) {
        // The target's defaults are keyed by number, but a QVariantMap needs text keys;
        // qtwLoadValues looks them up as text in the same form.
        QVariantMap defInters;
        for (auto it = t.defInters.cbegin(); it != t.defInters.cend(); ++it)
            defInters.insert(QString::number(it.key()), it.value());
        // The main table goes first and sets up qtwIidList and its own maps. The second call
        // passes isAlter and fills only the alternative table and qtwAlterMap.
        qtwLoadValues(k, tr(t.header), t.iidNotIn, page.table, defInters, t.defIpse, t.withInters, false);
        if (page.alter)
            qtwLoadValues(k, tr("Alternatívny kód"), t.iidNotIn, page.alter, defInters, t.defAlter, false, true);
        // The codes stay in view beside the row names however narrow the window.
        for (QTableWidget *table : {page.table, page.alter})
            if (table)
                table->setMinimumWidth(table->verticalHeader()->sizeHint().width() + 100 + 2 * table->frameWidth());
    }

    const QString people = GlobalSettings::variableGet(PamTargets::key(k, QStringLiteral("selPeople")), QString()).toString();
    // Splitting empty text with KeepEmptyParts would give one empty entry, so an empty setting
    // leaves selPeople alone. Entries that are not numbers stay in the list here; idList filters
    // them out for the queries.
    if (!people.isEmpty())
        selPeople = people.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
    refreshPamFreeAndUsedPeople(QString());
}

// Code tables.

void DialogPamSettings::setCorrectPamIpseList(const QString &pamName)
{
    // Targets without a list of their own keep the base list.
    const QHash<QString, const QStringList *> lists{
        {QStringLiteral("Taloma"), &ipseListTaloma},   {QStringLiteral("Tessal"), &ipseListTessal},
        {QStringLiteral("Kodas"), &ipseListKodas},     {QStringLiteral("Reroz"), &ipseListReroz},
        {QStringLiteral("Optimal"), &ipseListOptimal}, {QStringLiteral("Optimal2"), &ipseListOptimal},
        {QStringLiteral("Optimal3"), &ipseListOptimal}, {QStringLiteral("Ifs"), &ipseListOptimal},
        {QStringLiteral("Sap"), &ipseListSap},         {QStringLiteral("PARVI"), &ipseListParvi},
        {QStringLiteral("Elall"), &ipseListParvi},     {QStringLiteral("Lumera"), &ipseListLumera},
        {QStringLiteral("Vozor"), &ipseListVozor},     {QStringLiteral("Ulvet"), &ipseListUlvet},
        {QStringLiteral("Prolmy"), &ipseListProlmy},   {QStringLiteral("Spin"), &ipseListSpin},
        {QStringLiteral("Perm"), &ipseListPerm},       {QStringLiteral("Datac"), &ipseListDatac},
        {QStringLiteral("Nugget"), &ipseListDatac},    {QStringLiteral("Klemtaw"), &ipseListKlemtaw},
        {QStringLiteral("Sotrak"), &ipseListSotrak},   {QStringLiteral("Qi"), &ipseListQi},
        {QStringLiteral("Vema"), &ipseListVema}};
    // pamName is the key word here, as qtwLoadValues passes it on. Targets may share a list:
    // Optimal2, Optimal3 and Ifs point to Optimal's, Elall to PARVI's and Nugget to Datac's, so a
    // change to one of these lists reaches them all.
    if (const QStringList *list = lists.value(pamName))
        currentIpseList = *list;
}

// Fills a code table so that a row's number is enough to find its key later. With withInters the
// interruptions come first, one per id in qtwIidList, and the fixed items follow; with isAlter
// only the alternative items are listed. Each row takes the stored code, else the target's
// default, and puts it in the matching map. So a save stores defaults as well, even for rows the
// user did not edit.
void DialogPamSettings::qtwLoadValues(const QString &pamName, const QString &qtwHeader, const QString &, QTableWidget *qtw,
                                      const QVariantMap &defInters, const QStringList &defIpse, bool withInters,
                                      bool isAlter)
{
    auto putCell = [qtw](int row, const QString &code) {
        // Keeps setItem from firing cellChanged while the table is being filled. The calling code
        // puts the value in the map itself.
        const QSignalBlocker block(qtw);
        qtw->setItem(row, 0, new QTableWidgetItem(code));
    };
    auto header = [qtw](int row, const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        qtw->setVerticalHeaderItem(row, item);
    };
    if (isAlter) {
        // Only Datac and Qi have alternative items; another target returns with the table
        // unfilled. This branch stays clear of qtwIidList, since the main table's rows are counted
        // against it.
        QStringList alterList;
        if (pamName == QLatin1String("Datac"))
            alterList = alterListDatac;
        else if (pamName == QLatin1String("Qi"))
            alterList = alterListQi;
        else
            return;
        qtw->setHorizontalHeaderItem(0, new QTableWidgetItem(qtwHeader));
        qtw->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        qtwAlterMap = GlobalSettings::variableGetMultiple(QStringLiteral("exportPam.%1.QtwAlter.").arg(pamName));
        for (int n = 0; n < alterList.size(); ++n) {
            qtw->insertRow(n);
            header(n, alterList.at(n));
            const QString key = PamTargets::alterKey(pamName, n);
            // The test is contains, not emptiness: a code the user cleared is stored as empty text
            // and must stay empty, not turn back into the default.
            putCell(n, qtwAlterMap.contains(key) ? qtwAlterMap.value(key).toString() : defIpse.value(n));
            qtwChangeAlterValue(pamName, qtw, n, 0);
        }
        return;
    }

    // Loaded before the query below, so if that fails the stored interruption codes remain in the
    // map and a save writes them back unchanged.
    if (withInters)
        qtwInterMap = GlobalSettings::variableGetMultiple(QStringLiteral("exportPam.%1.QtwI.").arg(pamName));
    qtw->setHorizontalHeaderItem(0, new QTableWidgetItem(qtwHeader));
    qtw->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    int p = 0;
    if (withInters) {
        QSqlQuery q(QSqlDatabase::database());
        // On failure p stays 0 and no ids are added, so the items start at row 0 and still get
        // their right keys.
        if (!q.exec(QStringLiteral("SELECT  name, shortcut, iid FROM inters"))) {
            qWarning().noquote() << "FUNC::qtwLoadValues():::" << q.lastError().text();
            UiServices::critical(this, tr("Tarvo - Nastavenie exportu"), tr("Nepodarilo sa načítať tabuľku prerušení!"));
        } else {
            for (; q.next(); ++p) {
                if (p >= qtw->rowCount())
                    qtw->insertRow(p);
                header(p, q.value(0).toString() + QStringLiteral("   (") + q.value(1).toString() + QLatin1Char(')'));
                const uint iid = q.value(2).toUInt();
                const QString key = PamTargets::interKey(pamName, iid);
                // Must come before qtwChangeValue, which takes a row at or past the end of this
                // list for an item row.
                qtwIidList << iid;
                putCell(p, qtwInterMap.contains(key) ? qtwInterMap.value(key).toString()
                                                     : defInters.value(QString::number(iid)).toString());
                qtwChangeValue(pamName, qtw, p, 0);
            }
        }
    }
    qtwIpseMap = GlobalSettings::variableGetMultiple(QStringLiteral("exportPam.%1.QtwIpse.").arg(pamName));
    setCorrectPamIpseList(pamName);
    for (int n = 0; n < currentIpseList.size(); ++n) {
        // With 12 interruptions item 0 stands in row 12. n, not r, goes into the key, so a stored
        // item code does not depend on how many interruptions there are.
        const int r = p + n;
        qtw->insertRow(r);
        header(r, withInters ? QStringLiteral(" #[ ") + currentIpseList.at(n) + QStringLiteral(" ]") : currentIpseList.at(n));
        const QString key = PamTargets::ipseKey(pamName, n);
        putCell(r, qtwIpseMap.contains(key) ? qtwIpseMap.value(key).toString() : defIpse.value(n));
        qtwChangeValue(pamName, qtw, r, 0);
    }
}

// Copies one cell into the map that is saved later; both the cell slots and qtwLoadValues use it.
// Rows below the size of qtwIidList are interruptions, the rest items: with 12 ids, row 3 belongs
// to the fourth id and row 14 to item 2. A row without a cell item counts as an empty code.
void DialogPamSettings::qtwChangeValue(const QString &pamName, QTableWidget *qtw, int row, int column)
{
    const QTableWidgetItem *item = qtw->item(row, column);
    const QString text = item ? item->text() : QString();
    if (row < qtwIidList.size())
        qtwInterMap.insert(PamTargets::interKey(pamName, qtwIidList.at(row)), text);
    else
        qtwIpseMap.insert(PamTargets::ipseKey(pamName, row - int(qtwIidList.size())), text);
}

// The alternative table has items only, so the row number is the item number and needs no offset.
void DialogPamSettings::qtwChangeAlterValue(const QString &pamName, QTableWidget *qtw, int row, int column)
{
    const QTableWidgetItem *item = qtw->item(row, column);
    qtwAlterMap.insert(PamTargets::alterKey(pamName, row), item ? item->text() : QString());
}

// Saving.

void DialogPamSettings::on_butUlozit_clicked()
{
    // Without a loaded target there is nothing to store (its keys would be overwritten empty).
    if (!targetLoaded || currentPamId < 0 || currentPamId >= pages.size()) {
        accept();
        return;
    }
    // Restricted operation writes nothing; the refusal says why.
    if (!ProgramState::writable()) {
        UiServices::warning(this, tr("Tarvo - Nastavenie exportu"),
                            tr("Program beží v núdzovom režime - zmeny nie je možné uložiť."));
        // Returns without accept, so the dialog stays open with the user's input.
        return;
    }
    const Target &t = PamTargets::targets().at(currentPamId);
    const QString &k = t.keyWord;
    // One transaction, and every write counts: a save that failed part-way would otherwise keep
    // some keys (an active flag, the people) while the rest is missing, or be shown as a success.
    QSqlDatabase db = GlobalSettings::database();
    // ok collects each result and decides at the end between commit and rollback; a failure in the
    // middle does not leave the method early.
    bool ok = db.transaction();
    // For flags that read as false when missing: on is stored as true, off removes the key.
    auto trueOrDeleted = [&k, &ok](const QString &setting, bool on) {
        const QString key = PamTargets::key(k, setting);
        if (on) {
            // The call stands left of &&; the other way round, an earlier failure would skip the
            // write.
            ok = GlobalSettings::variableSet(key, true) && ok;
            return;
        }
        // False also for a key that was not there: a failed delete is one that leaves the key.
        if (!GlobalSettings::variableDel(key, false) && GlobalSettings::variableGet(key, QVariant()).isValid())
            ok = false;
    };
    // For values that must be stored whatever they are. CsvActive and sumarize read as true when
    // missing, so their false has to be written.
    auto set = [&k, &ok](const QString &setting, const QVariant &value) {
        ok = GlobalSettings::variableSet(PamTargets::key(k, setting), value) && ok;
    };
    trueOrDeleted(QStringLiteral("active"), ui->cbActive->isChecked());
    if (k == QLatin1String("PARVI"))
        trueOrDeleted(QStringLiteral("vouch"), cbVouch->isChecked());
    if (k == QLatin1String("HOUR")) {
        trueOrDeleted(QStringLiteral("XlsActive"), cbXlsActive->isChecked());
        set(QStringLiteral("CsvActive"), cbCsvActive->isChecked());
    }
    if (k == QLatin1String("Klemtaw"))
        trueOrDeleted(QStringLiteral("isDay05"), cbDays05->isChecked());
    if (k == QLatin1String("Sotrak"))
        set(QStringLiteral("sumarize"), cbSumarize->isChecked());

    set(QStringLiteral("exportPath"), pages.at(currentPamId).path->text());
    if (k == QLatin1String("Vema"))
        set(QStringLiteral("defaultCicin"), spinDefaultCicin->value());
    // The maps hold every row that qtwLoadValues filled in, so the whole code table is written
    // each time and not just the edited cells.
    ok = GlobalSettings::variableSetMultiple(qtwInterMap) && ok;
    ok = GlobalSettings::variableSetMultiple(qtwIpseMap) && ok;
    if (t.hasAlter())
        ok = GlobalSettings::variableSetMultiple(qtwAlterMap) && ok;
    set(QStringLiteral("selPeople"), selPeople.join(QLatin1Char(',')));
    QComboBox *closure = k == QLatin1String("Lumera") ? comboClosureType
        : k == QLatin1String("Sotrak")                ? comboClosureTypeSotrak
                                                      : nullptr;
    if (closure)
        set(QStringLiteral("closType"), closure->currentIndex());
    if (ok)
        ok = db.commit();
    // A failed commit ends in the same rollback and message as a failed write.
    if (!ok) {
        db.rollback();
        UiServices::critical(this, tr("Tarvo - Nastavenie exportu"), tr(t.saveFailed));
    }
    accept();
}

void DialogPamSettings::doFixPamSettingsWeekends()
{
    PamTargets::fixWeekendItemCodes();
}

// People.

void DialogPamSettings::init()
{
    groupsPlanEnabled = GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled"), false).toBool();
    branchGroupFilter = installPamFilterBar(this, ui->widget_2);
    const QMap<QString, QVariant> stored = GlobalSettings::variableGetMultiple(QStringList{
        QStringLiteral("exportPam.lastBranch"), QStringLiteral("exportPam.lastGroup")});
    // A filter that was never saved gives 0 for both ids, which the people query treats as no
    // filter.
    branchGroupFilter->setActiveBranch(stored.value(QStringLiteral("exportPam.lastBranch")).toUInt());
    branchGroupFilter->setActiveGroup(stored.value(QStringLiteral("exportPam.lastGroup")).toUInt());
    branchGroupFilter->refresh();
    // Read back from the bar after its refresh, so the query uses the ids that the bar holds, not
    // the ones that were stored.
    curGid = branchGroupFilter->activeGroup();
    curBid = branchGroupFilter->activeBranch();
}

QList<uint> DialogPamSettings::idList() const
{
    // The stored list is text: only its whole numbers reach the statements, as bound values.
    return numericIds(selPeople);
}

// Rebuilds both lists from selPeople, so call it after each change to that list or to curGid or
// curBid. The free side shows people with status 1 who are not chosen and pass the branch and
// group filter; the used side shows the chosen ones without that filter, so nobody vanishes from
// it when the filter changes. The text parameter is ignored.
void DialogPamSettings::refreshPamFreeAndUsedPeople(const QString &)
{
    const QList<uint> ids = idList();
    // The free list's exclusion always holds 0: a person without a personal number (0) is offered
    // on neither side (the stored list holds only whole numbers above 0).
    const QList<uint> excluded = QList<uint>{0} + ids;
    QString where = QStringLiteral("WHERE p.status=1");
    where += QStringLiteral(" AND p.pid NOT IN(%1)").arg(idPlaceholders(excluded.size()));
    // An id of 0 sets no condition, here and for the branch.
    if (curGid)
        where += QStringLiteral(" AND (g.gid = %1)").arg(curGid);
    if (curBid)
        where += QStringLiteral(" AND (bp.bid = %1)").arg(curBid);
    // With the group plan the group comes from the person's groups_month row for the current
    // month, otherwise from the gid of people. Both are LEFT JOINs, so people without a group
    // still appear while no group filter is set.
    const QString groupJoin = groupsPlanEnabled
        ? QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month =  monthFromTimestamp(%1) LEFT JOIN "
                         "groups g ON g.gid = gm.gid")
              .arg(QDateTime::currentSecsSinceEpoch())
        : QStringLiteral("LEFT JOIN groups g USING(gid)");
    // Joined under the same test that adds bp.bid to the condition, so change both together.
    // Should a person match several brape rows, GROUP BY p.uid still gives one line.
    const QString branchJoin = curBid ? QStringLiteral(" LEFT JOIN brape bp ON p.uid = bp.uid ") : QString();
    QSqlQuery free(QSqlDatabase::database());
    free.prepare(QStringLiteral("SELECT p.pid, CONCAT_WS(' ', p.surname, p.name, p.title,  p.title2) fullname "
                                "FROM people p ")
                 + groupJoin + branchJoin + QStringLiteral(" %1 GROUP BY p.uid ORDER BY p.pid").arg(where));
    // The list must be the one counted for the placeholders: with 3 and 7 chosen, excluded is 0,
    // 3, 7 and the text needs three places.
    bindIds(free, excluded);
    free.exec();
    // Hands the executed query to the model, which reads its rows from it; free must not be used
    // afterwards. A failed exec shows up in the model's lastError and is only logged.
    freeModel->setQuery(std::move(free));
    if (freeModel->lastError().isValid())
        qCritical().noquote() << "refreshPamFreeAndUsedPeople() ERROR:" << freeModel->lastError().text();
    QSqlQuery used(QSqlDatabase::database());
    used.prepare(QStringLiteral("SELECT pid, CONCAT_WS(' ', surname, name, title, title2) Meno FROM people WHERE "
                                "pid IN(%1) ORDER BY pid")
                     .arg(idPlaceholders(ids.size())));
    bindIds(used, ids);
    used.exec();
    usedModel->setQuery(std::move(used));
    if (usedModel->lastError().isValid())
        qCritical().noquote() << "refreshPamFreeAndUsedPeople() ERROR:" << usedModel->lastError().text();
    // Both queries return the id in column 0 and the name in column 1, and the click handlers read
    // the id from column 0.
    for (QSqlQueryModel *model : {freeModel, usedModel}) {
        model->setHeaderData(0, Qt::Horizontal, tr("ID"));
        model->setHeaderData(1, Qt::Horizontal, tr("Meno"));
    }
}

void DialogPamSettings::setCurFreePid(const QModelIndex &index)
{
    curFreePid = pamPidOf(index, ui->butAdd);
}

void DialogPamSettings::setCurUsedPid(const QModelIndex &index)
{
    curUsedPid = pamPidOf(index, ui->butDel);
}

void DialogPamSettings::on_tableFree_doubleClicked(const QModelIndex &index)
{
    // The click may land on the name, so the id is taken from column 0 of the same row.
    curFreePid = index.sibling(index.row(), 0).data().toInt();
    // No duplicate arises, because the free list leaves out the ids already in selPeople.
    selPeople << QString::number(curFreePid);
    refreshPamFreeAndUsedPeople();
    ui->butAdd->setEnabled(false);
}

void DialogPamSettings::on_butAdd_clicked()
{
    // Collects all selected ids before the refresh; refreshing inside the loop would replace the
    // model's rows and make the remaining indexes invalid.
    for (const QModelIndex &index : ui->tableFree->selectionModel()->selectedRows(0)) {
        curFreePid = index.data().toInt();
        selPeople << QString::number(curFreePid);
    }
    refreshPamFreeAndUsedPeople();
    ui->butAdd->setEnabled(false);
}

void DialogPamSettings::on_tableUsed_doubleClicked(const QModelIndex &index)
{
    curUsedPid = index.sibling(index.row(), 0).data().toInt();
    // selPeople holds text, so the number goes back to the plain form in which the add handlers
    // store it; removeOne takes out one match.
    selPeople.removeOne(QString::number(curUsedPid));
    refreshPamFreeAndUsedPeople();
    ui->butDel->setEnabled(false);
}

void DialogPamSettings::on_butDel_clicked()
{
    for (const QModelIndex &index : ui->tableUsed->selectionModel()->selectedRows(0))
        selPeople.removeOne(QString::number(index.data().toInt()));
    refreshPamFreeAndUsedPeople();
    ui->butDel->setEnabled(false);
}

void DialogPamSettings::on_comboGroups_activated(int)
{
    refreshPamFreeAndUsedPeople();
}

void DialogPamSettings::branchChanged(uint bid)
{
    changePamFilterId(this, curBid, bid, "DialogPamSettings::branchChanged", "curBid");
}

void DialogPamSettings::groupChanged(uint gid)
{
    changePamFilterId(this, curGid, gid, "DialogPamSettings::groupChanged", "curGid");
}

void DialogPamSettings::saveFilter()
{
    filterData.insert(QStringLiteral("group"), curGid);
    filterData.insert(QStringLiteral("branch"), branchGroupFilter->activeBranch());
    // The signal goes out in restricted operation too, so listeners still learn of the filter;
    // only the storing depends on writable.
    emit filterChanged(QStringLiteral("dialogpamsettings"), filterData);
    // Restricted operation writes nothing, not even the remembered filter.
    if (!ProgramState::writable())
        return;
    GlobalSettings::variableSetMultiple(
        {{QStringLiteral("exportPam.lastBranch"), curBid}, {QStringLiteral("exportPam.lastGroup"), curGid}});
}

void DialogPamSettings::restrictGUI()
{
    // Below status 2 the user can look but not save: without the save button, edits in the code
    // tables, which stay enabled, last only as long as the dialog.
    if (curAdmin.status >= 2)
        return;
    ui->butUlozit->hide();
    ui->cbActive->setEnabled(false);
    ui->tableFree->setEnabled(false);
    ui->tableUsed->setEnabled(false);
}
