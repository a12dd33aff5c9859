// The yardstick of the start-up comparison: the least a Qt Widgets program
// does to show a window with a few controls. Nothing of ours is linked, so
// that what the programs take beyond it is what they add.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.resize(544, 375);
    auto* first = new QLabel("nil", &window);
    first->setGeometry(128, 104, 41, 31);
    auto* second = new QLabel("nil", &window);
    second->setGeometry(208, 104, 41, 31);
    auto* add = new QPushButton("Add", &window);
    add->setGeometry(144, 48, 75, 25);
    auto* clear = new QPushButton("Clear", &window);
    clear->setGeometry(144, 208, 75, 25);
    window.show();
    return app.exec();
}
