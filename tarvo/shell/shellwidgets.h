#pragma once

#include <QLabel>
#include <QToolBar>
#include <QWidget>

class QActionEvent;
class QProgressBar;
class QPushButton;
class QScrollArea;

// The navigation bar on the left edge: narrow (icons) or wide (icons and texts). Below the toggle
// button its entries (actions and widgets added to the bar) lie in a vertical scroll area, so
// that every entry stays reachable on a low window.
class Sidebar : public QToolBar
{
    Q_OBJECT
public:
    explicit Sidebar(QWidget *parent = nullptr);
    bool isWide() const { return m_wide; }
    QPushButton *toggleButton() const { return m_toggle; }
    // The bar that holds the entries, and the scroll area around it.
    QToolBar *itemsBar() const { return m_items; }
    QScrollArea *scrollArea() const { return m_scroll; }
    // Icons only while narrow, icons and texts while wide; for the entries' bars.
    Qt::ToolButtonStyle entryStyle() const;
    void applyEntryStyle();
    static constexpr int narrowWidth = 57;
    static constexpr int wideWidth = 198;
public Q_SLOTS:
    void toggle();
    void toggleWidth();
    void refreshStyleSheet();
protected:
    void changeEvent(QEvent *event) override;
    void actionEvent(QActionEvent *event) override;
private:
    bool m_wide = false;
    bool m_routeActions = false;
    QPushButton *m_toggle;
    QToolBar *m_items = nullptr;
    QScrollArea *m_scroll = nullptr;
};

namespace Ui {
class SplashScreenWidget;
}

// Start-up progress shown in the central area until the home screen replaces it: the first bar
// follows the start-up steps, the second (shown only while there is one) the migration.
class SplashScreenWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SplashScreenWidget(QWidget *parent = nullptr);
    ~SplashScreenWidget() override;
    QString messageText() const;
    int progress() const;
    int progress2() const;
    bool progress2Visible() const;
    void setMaxProgress(int max);
    void setProgress(int value);
public Q_SLOTS:
    void setMessageText(const QString &text, bool isError = false);
    void incrementProgress();
    void incrementProgress2();
    void setMaxProgress2(int max);
    void setProgress2(int value);
private:
    Ui::SplashScreenWidget *ui;
};

// The central panel of a screen whose part of the program is not in this version.
class UnavailablePanel : public QWidget
{
    Q_OBJECT
public:
    UnavailablePanel(int guiState, const QString &title, const QString &iconName, QWidget *parent = nullptr);
    int guiState() const { return m_state; }
    static QString unavailableText();
private:
    int m_state;
};

// The home screen: a greeting and a few figures read from the database.
class HomePanel : public QWidget
{
    Q_OBJECT
public:
    struct Card
    {
        QString title;
        QString value;
        QString note;
        QString icon;
    };
    HomePanel(const QString &greeting, const QString &subtitle, const QList<Card> &cards, QWidget *parent = nullptr);
    QStringList cardValues() const;
};
