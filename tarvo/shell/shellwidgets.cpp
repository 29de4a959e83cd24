/*
 * Builds a folding side bar, a splash screen with two progress bars, a placeholder panel and a
 * home page of cards. The side bar holds a toggle button and a scroll area with an inner tool bar;
 * actions added from outside are rerouted into the inner bar, and m_wide decides both the animated
 * width and the entry style. The splash screen keeps its values only in the form's widgets. The
 * two panels are filled once, in their constructors.
 */
#include "shellwidgets.h"

#include "shellicons.h"
#include "ui_splashscreenwidget.h"

#include "processglobals.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QEvent>
#include <QParallelAnimationGroup>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QActionEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

Sidebar::Sidebar(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("sidebar"));
    setMovable(false);
    setAutoFillBackground(true);
    setOrientation(Qt::Vertical);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Equal minimum and maximum fix the width; toggleWidth() later moves both limits together.
    setMinimumWidth(narrowWidth);
    setMaximumWidth(narrowWidth);
    setContentsMargins(0, 6, 0, 0);
    setProperty("wide", false);

    m_toggle = new QPushButton(this);
    m_toggle->setObjectName(QStringLiteral("toggleBut"));
    m_toggle->setMinimumHeight(42);
    m_toggle->setMaximumHeight(42);
    m_toggle->setToolTip(tr("toggle"));
    m_toggle->setText(QStringLiteral(" "));
    m_toggle->setFlat(true);
    m_toggle->setCheckable(true);
    m_toggle->setChecked(false);
    m_toggle->setIconSize(QSize(22, 22));
    m_toggle->setLayoutDirection(Qt::RightToLeft);
    QIcon toggleIcon(QStringLiteral("://images/sidebar/toggleOpen"));
    // "On" stands for the checked button, that is the wide bar, and so shows the closing picture.
    toggleIcon.addFile(QStringLiteral("://images/sidebar/toggleClose"), QSize(22, 22), QIcon::Active, QIcon::On);
    toggleIcon.addFile(QStringLiteral("://images/sidebar/toggleClose-dis"), QSize(22, 22), QIcon::Disabled, QIcon::On);
    toggleIcon.addFile(QStringLiteral("://images/sidebar/toggleOpen-dis"), QSize(22, 22), QIcon::Disabled, QIcon::Off);
    m_toggle->setIcon(toggleIcon);
    connect(m_toggle, &QPushButton::clicked, this, &Sidebar::toggleWidth);
    addWidget(m_toggle);

    // The entries: a vertical bar that never folds items into an extension menu (it keeps its
    // full height), scrolled when the window is lower than the bar.
    m_items = new QToolBar(this);
    m_items->setObjectName(QStringLiteral("sidebarItems"));
    m_items->setOrientation(Qt::Vertical);
    m_items->setMovable(false);
    m_items->setFloatable(false);
    m_items->setIconSize(iconSize());
    m_items->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_items->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_items->setContextMenuPolicy(Qt::PreventContextMenu);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("sidebarScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lets the inner bar follow the view's width as the side bar widens.
    m_scroll->setWidgetResizable(true);
    m_scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_scroll->setWidget(m_items);
    m_scroll->viewport()->setAutoFillBackground(false);
    addWidget(m_scroll);
    // Set last: the toggle button and the scroll area also arrive through actionEvent() and have
    // to stay in this bar. With routing on, the scroll area would be put into the tool bar it
    // contains.
    m_routeActions = true;
}

void Sidebar::actionEvent(QActionEvent *event)
{
    // Everything added after the toggle button and the scroll area goes into the scrolled bar.
    if (!m_routeActions || !m_items) {
        QToolBar::actionEvent(event);
        return;
    }
    switch (event->type()) {
    case QEvent::ActionAdded:
        // The base class is not called, so the outer bar makes no button of its own, though the
        // action stays in this widget's list. A null before() appends.
        m_items->insertAction(event->before(), event->action());
        break;
    case QEvent::ActionRemoved:
        m_items->removeAction(event->action());
        break;
    // A changed action needs no forwarding: it also belongs to m_items, which gets its own event.
    default:
        break;
    }
}

void Sidebar::toggleWidth()
{
    auto *minAnim = new QPropertyAnimation(this, "minimumWidth", this);
    auto *maxAnim = new QPropertyAnimation(this, "maximumWidth", this);
    const int target = m_wide ? narrowWidth : wideWidth;
    for (QPropertyAnimation *a : {minAnim, maxAnim}) {
        a->setDuration(500);
        a->setStartValue(width());
        a->setEndValue(target);
    }
    auto *group = new QParallelAnimationGroup(this);
    group->addAnimation(minAnim);
    group->addAnimation(maxAnim);
    // Flipped after `target` was chosen from the old state, but before applyEntryStyle(), which
    // reads the new one through entryStyle().
    m_wide = !m_wide;
    // The texts appear as the bar widens and go once it is narrow.
    if (m_wide)
        applyEntryStyle();
    else
        connect(group, &QAbstractAnimation::finished, this, &Sidebar::applyEntryStyle);
    // The group owns both animations, so deleting it when it stops frees them too; otherwise each
    // toggle would leave objects behind until the bar is destroyed.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

Qt::ToolButtonStyle Sidebar::entryStyle() const
{
    return m_wide ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
}

void Sidebar::applyEntryStyle()
{
    if (!m_items)
        return;
    m_items->setToolButtonStyle(entryStyle());
    // Nested tool bars have a style of their own and do not follow m_items, so they are set
    // separately.
    const QList<QToolBar *> bars = m_items->findChildren<QToolBar *>();
    for (QToolBar *bar : bars)
        bar->setToolButtonStyle(entryStyle());
    // The skin gives the entries their full width only while the bar is wide; narrow, a wide
    // button would put its icon beyond the bar's edge.
    if (property("wide").toBool() != m_wide) {
        setProperty("wide", m_wide);
        const QList<QWidget *> children = findChildren<QWidget *>();
        // Style sheet selectors on a dynamic property are not re-evaluated when it changes;
        // unpolish and polish force that. It touches every child widget, so it runs only on a real
        // change, and it comes before the measuring below because size hints depend on the skin.
        for (QWidget *w : children) {
            style()->unpolish(w);
            style()->polish(w);
        }
        style()->unpolish(this);
        style()->polish(this);
    }
    // A group's entries share one width, so that a longer text does not move its icon (the bar
    // centres narrower entries).
    for (QToolBar *bar : bars) {
        const QList<QToolButton *> entries = bar->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
        int widest = 0;
        for (QToolButton *entry : entries) {
            // The prefix "qt_" marks Qt's own helper buttons, such as the extension arrow of a
            // tool bar; they keep their size.
            if (entry->objectName().startsWith(QLatin1String("qt_")))
                continue;
            entry->setMinimumWidth(0);
            if (m_wide)
                widest = qMax(widest, entry->sizeHint().width());
        }
        // With size hints of 90, 140 and 110 all three entries get 140. In the narrow state
        // `widest` stays 0, which lifts the minimum left from the wide state.
        for (QToolButton *entry : entries)
            if (!entry->objectName().startsWith(QLatin1String("qt_")))
                entry->setMinimumWidth(widest);
    }
}

void Sidebar::toggle()
{
    toggleWidth();
    // setChecked() does not emit clicked(), so the width is not toggled a second time. A real
    // click flips the check mark by itself.
    m_toggle->setChecked(m_wide);
}

void Sidebar::refreshStyleSheet()
{
    qDebug("Sidebar: refreshing style sheet..");
    QElapsedTimer timer;
    timer.start();
    // Setting the sheet again makes Qt work out the styles anew. The added line break changes no
    // rule, but the text grows by two characters with each call.
    setStyleSheet(styleSheet() + QStringLiteral("\r\n"));
    qDebug() << "Sidebar: Refreshing style sheet is DONE,  operation took" << timer.elapsed() << "milliseconds";
}

void Sidebar::changeEvent(QEvent *event)
{
    QToolBar::changeEvent(event);
}

SplashScreenWidget::SplashScreenWidget(QWidget *parent) : QWidget(parent), ui(new Ui::SplashScreenWidget)
{
    ui->setupUi(this);
    ui->progressBar2->hide();
}

SplashScreenWidget::~SplashScreenWidget()
{
    // Frees only the struct of pointers; the widgets it names are children of this one and are
    // deleted with it.
    delete ui;
}

QString SplashScreenWidget::messageText() const
{
    return ui->labelText->text();
}

int SplashScreenWidget::progress() const
{
    return ui->progressBar->value();
}

int SplashScreenWidget::progress2() const
{
    return ui->progressBar2->value();
}

bool SplashScreenWidget::progress2Visible() const
{
    // isHidden() tells whether the bar itself was hidden; isVisible() would also be false while
    // the splash screen is not shown.
    return !ui->progressBar2->isHidden();
}

void SplashScreenWidget::setMaxProgress(int max)
{
    if (Tarvo::debugLevel() > 1)
        qDebug("SplashScreenWidget::setMaxProgress(%i)", max);
    // Comes before the value: QProgressBar ignores a value above its maximum, and a maximum below
    // the present value resets the bar.
    ui->progressBar->setMaximum(max);
}

void SplashScreenWidget::setProgress(int value)
{
    if (Tarvo::debugLevel() > 1)
        qDebug("SplashScreenWidget::setProgress(%i)", value);
    ui->progressBar->setValue(value);
}

void SplashScreenWidget::incrementProgress()
{
    if (Tarvo::debugLevel() > 1)
        qDebug("SplashScreenWidget::incrementProgress()");
    // A step past the end is ignored: with maximum 10 and value 10, setValue(11) leaves 10.
    ui->progressBar->setValue(ui->progressBar->value() + 1);
}

void SplashScreenWidget::setMaxProgress2(int max)
{
    if (Tarvo::debugLevel() > 1)
        qDebug("SplashScreenWidget::setMaxProgress2(%i)", max);
    // Zero or less means that there is no second progress to show: -5 is stored as 0 and the bar
    // disappears, while 8 brings it back.
    ui->progressBar2->setMaximum(qMax(0, max));
    ui->progressBar2->setVisible(max > 0);
}

void SplashScreenWidget::setProgress2(int value)
{
    if (Tarvo::debugLevel() > 1)
        qDebug("SplashScreenWidget::setProgress2(%i)", value);
    ui->progressBar2->setValue(value);
}

void SplashScreenWidget::incrementProgress2()
{
    if (Tarvo::debugLevel() > 1)
        qDebug("SplashScreenWidget::incrementProgress2()");
    ui->progressBar2->setValue(ui->progressBar2->value() + 1);
}

void SplashScreenWidget::setMessageText(const QString &text, bool isError)
{
    ui->labelText->setText(text);
    // An ordinary text clears the sheet, so the red of an earlier error does not remain.
    ui->labelText->setStyleSheet(isError ? QStringLiteral("QLabel{color:red;}") : QString());
}

UnavailablePanel::UnavailablePanel(int guiState, const QString &title, const QString &iconName, QWidget *parent)
    : QWidget(parent), m_state(guiState)
{
    setObjectName(QStringLiteral("unavailablePanel"));
    setProperty("hidestripe", true);
    auto *layout = new QVBoxLayout(this);
    // Stretch 2 here and 3 at the end put the block a little above the middle: 500 spare pixels
    // split into 200 and 300.
    layout->addStretch(2);
    auto *icon = new QLabel(this);
    icon->setPixmap(ShellIcons::pixmap(iconName, 72, QColor(0x9a, 0xa8, 0xb8)));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);
    auto *heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("panelTitle"));
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    auto *text = new QLabel(unavailableText(), this);
    text->setObjectName(QStringLiteral("panelText"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addStretch(3);
}

QString UnavailablePanel::unavailableText()
{
    return tr("Tento modul nie je v tejto verzii programu Tarvo dostupný.");
}

HomePanel::HomePanel(const QString &greeting, const QString &subtitle, const QList<Card> &cards, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("homePanel"));
    setProperty("hidestripe", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 32, 40, 24);
    layout->setSpacing(6);
    auto *title = new QLabel(greeting, this);
    title->setObjectName(QStringLiteral("homeTitle"));
    layout->addWidget(title);
    auto *sub = new QLabel(subtitle, this);
    sub->setObjectName(QStringLiteral("homeSubtitle"));
    layout->addWidget(sub);
    layout->addSpacing(18);
    auto *grid = new QGridLayout;
    grid->setSpacing(16);
    int i = 0;
    for (const Card &c : cards) {
        auto *card = new QFrame(this);
        card->setObjectName(QStringLiteral("homeCard"));
        auto *cl = new QGridLayout(card);
        cl->setContentsMargins(18, 14, 18, 14);
        auto *icon = new QLabel(card);
        icon->setPixmap(ShellIcons::pixmap(c.icon, 36, QColor(0x2a, 0x8b, 0xd8)));
        // The icon spans the three text rows in column 0; column 1 gets the spare width, which the
        // wrapped note needs.
        cl->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
        auto *t = new QLabel(c.title, card);
        t->setObjectName(QStringLiteral("cardTitle"));
        cl->addWidget(t, 0, 1);
        auto *v = new QLabel(c.value, card);
        v->setObjectName(QStringLiteral("cardValue"));
        cl->addWidget(v, 1, 1);
        auto *n = new QLabel(c.note, card);
        n->setObjectName(QStringLiteral("cardNote"));
        n->setWordWrap(true);
        cl->addWidget(n, 2, 1);
        cl->setColumnStretch(1, 1);
        // Three cards to a row in list order: the fifth has i = 4 and goes to row 1, column 1.
        grid->addWidget(card, i / 3, i % 3);
        ++i;
    }
    layout->addLayout(grid);
    layout->addStretch(1);
}

QStringList HomePanel::cardValues() const
{
    QStringList values;
    // Relies on the object name given in the constructor, so both places have to change together.
    // The labels come in the order of creation, which is the order of the cards.
    const QList<QLabel *> labels = findChildren<QLabel *>(QStringLiteral("cardValue"));
    for (QLabel *l : labels)
        values << l->text();
    return values;
}
