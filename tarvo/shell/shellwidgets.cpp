#include "shellwidgets.h"

#include "shellicons.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QEvent>
#include <QParallelAnimationGroup>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

Sidebar::Sidebar(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("sidebar"));
    setMovable(false);
    setAutoFillBackground(true);
    setOrientation(Qt::Vertical);
    setIconSize(QSize(28, 28));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setMinimumWidth(narrowWidth);
    setMaximumWidth(narrowWidth);
    setContentsMargins(0, 6, 0, 0);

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
    m_toggle->setIcon(ShellIcons::icon(QStringLiteral("toggle")));
    connect(m_toggle, &QPushButton::clicked, this, &Sidebar::toggleWidth);
    addWidget(m_toggle);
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
    group->start(QAbstractAnimation::DeleteWhenStopped);
    m_wide = !m_wide;
}

void Sidebar::toggle()
{
    toggleWidth();
    m_toggle->setChecked(m_wide);
}

void Sidebar::refreshStyleSheet()
{
    qDebug("Sidebar: refreshing style sheet..");
    QElapsedTimer timer;
    timer.start();
    setStyleSheet(styleSheet() + QStringLiteral("\r\n"));
    qDebug() << "Sidebar: Refreshing style sheet is DONE,  operation took" << timer.elapsed() << "milliseconds";
}

void Sidebar::changeEvent(QEvent *event)
{
    QToolBar::changeEvent(event);
}

SplashScreenWidget::SplashScreenWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("splash"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(3);
    auto *logo = new QLabel(this);
    logo->setPixmap(ShellIcons::pixmap(QStringLiteral("logo"), 96));
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);
    auto *name = new QLabel(QStringLiteral("Tarvo"), this);
    name->setObjectName(QStringLiteral("splashTitle"));
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    auto *subtitle = new QLabel(tr("Evidencia dochádzky"), this);
    subtitle->setObjectName(QStringLiteral("splashSubtitle"));
    subtitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(subtitle);
    layout->addSpacing(24);
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    m_bar->setMaximumWidth(420);
    m_bar->setMaximumHeight(8);
    m_bar->setRange(0, 8);
    m_bar->setValue(0);
    layout->addWidget(m_bar, 0, Qt::AlignHCenter);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("splashMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    layout->addWidget(m_message);
    layout->addStretch(4);
}

QString SplashScreenWidget::messageText() const
{
    return m_message->text();
}

int SplashScreenWidget::progress() const
{
    return m_bar->value();
}

void SplashScreenWidget::setMaxProgress(int max)
{
    m_bar->setMaximum(max);
}

void SplashScreenWidget::setProgress(int value)
{
    m_bar->setValue(value);
}

void SplashScreenWidget::incrementProgress()
{
    m_bar->setValue(qMin(m_bar->maximum(), m_bar->value() + 1));
}

void SplashScreenWidget::setMessageText(const QString &text, bool error)
{
    m_message->setText(text);
    m_message->setStyleSheet(error ? QStringLiteral("color: #c0392b;") : QString());
}

UnavailablePanel::UnavailablePanel(int guiState, const QString &title, const QString &iconName, QWidget *parent)
    : QWidget(parent), m_state(guiState)
{
    setObjectName(QStringLiteral("unavailablePanel"));
    setProperty("hidestripe", true);
    auto *layout = new QVBoxLayout(this);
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
        grid->addWidget(card, i / 3, i % 3);
        ++i;
    }
    layout->addLayout(grid);
    layout->addStretch(1);
}

QStringList HomePanel::cardValues() const
{
    QStringList values;
    const QList<QLabel *> labels = findChildren<QLabel *>(QStringLiteral("cardValue"));
    for (QLabel *l : labels)
        values << l->text();
    return values;
}
