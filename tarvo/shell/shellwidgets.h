#pragma once

#include <QLabel>
#include <QToolBar>
#include <QWidget>

class QProgressBar;
class QPushButton;

// The navigation bar on the left edge: narrow (icons) or wide (icons and texts).
class Sidebar : public QToolBar
{
    Q_OBJECT
public:
    explicit Sidebar(QWidget *parent = nullptr);
    bool isWide() const { return m_wide; }
    QPushButton *toggleButton() const { return m_toggle; }
    static constexpr int narrowWidth = 57;
    static constexpr int wideWidth = 190;
public Q_SLOTS:
    void toggle();
    void toggleWidth();
    void refreshStyleSheet();
protected:
    void changeEvent(QEvent *event) override;
private:
    bool m_wide = false;
    QPushButton *m_toggle;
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
