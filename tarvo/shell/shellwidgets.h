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

// Start-up progress shown in the central area until the home screen replaces it.
class SplashScreenWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SplashScreenWidget(QWidget *parent = nullptr);
    QString messageText() const;
    int progress() const;
public Q_SLOTS:
    void setMaxProgress(int max);
    void setProgress(int value);
    void incrementProgress();
    void setMessageText(const QString &text, bool error = false);
private:
    QProgressBar *m_bar;
    QLabel *m_message;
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
