// Kemora: a chemistry reference. The program begins with the splash window;
// when the main window is closed, the program ends.
#include "app/application.h"

int main(int argc, char *argv[])
{
    return kemora::app::run(argc, argv);
}
