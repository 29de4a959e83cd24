// PelkoTarvoDBTester: compares and updates the structure of the central database.
#include "testermain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTester(app);
}
