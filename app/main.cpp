// Kemora: a chemistry reference. The program begins with the splash window;
// when the main window is closed, the program ends.
#include "app/application.h"
#include "app/navigation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!kemora::app::displayAvailable())
        return 1;
    kemora::app::reportMissingDisplayCleanly();
    QApplication app(argc, argv);
    kemora::app::setUpApplication(app);
    kemora::app::startUp();
    const int result = QApplication::exec();
    kemora::app::closeAll();
    return result;
}
