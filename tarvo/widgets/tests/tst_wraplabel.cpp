// The wrapping caption: one line where its column has room, more lines in a narrow one.
#include "wraplabel.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QtTest>

class TestWrapLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneLineWhereThereIsRoom()
    {
        const QString text = QStringLiteral("An all-day interruption lasts:");
        QLabel plain(text);
        WrapLabel label(text);
        // It asks for the width of the unwrapped label, and can go down to its longest word.
        QCOMPARE(label.sizeHint().width(), plain.sizeHint().width());
        QCOMPARE(label.sizeHint().height(), plain.sizeHint().height());
        QVERIFY(label.minimumSizeHint().width() < plain.sizeHint().width() / 2);
        QVERIFY(label.heightForWidth(label.minimumSizeHint().width()) >= 3 * plain.sizeHint().height());
    }

    void captionColumnInAGrid()
    {
        // A caption beside a field: whole where the form is wide, wrapped where it is narrow.
        QWidget form;
        auto *grid = new QGridLayout(&form);
        auto *caption = new WrapLabel(QStringLiteral("Rounding of the duration:"), &form);
        auto *field = new QLineEdit(&form);
        field->setMinimumWidth(150);
        grid->addWidget(caption, 0, 0);
        grid->addWidget(field, 0, 1);
        const int line = QLabel(caption->text()).sizeHint().width();

        form.resize(line + 400, 100);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(caption->width(), line);
        const int oneLine = caption->height();

        form.resize(form.minimumSizeHint().width(), 200);
        QTRY_VERIFY(caption->width() < line);
        QVERIFY(caption->heightForWidth(caption->width()) > oneLine);
    }
};

QTEST_MAIN(TestWrapLabel)
#include "tst_wraplabel.moc"
