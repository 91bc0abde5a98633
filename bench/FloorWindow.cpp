// The floor of the start-up benchmark: the least a Qt widgets program does
// to show one window.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(300, 300);
    window.show();
    return app.exec();
}
