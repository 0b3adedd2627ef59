// The floor of the start-up benchmark: the least a Qt program can do to show a window with the
// same 224-item list, in the same font and at the same size as Glyphwell's main window.
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto* list = new QListWidget(&window);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setFont(QFont(QStringLiteral("Wingdings"), 14));
    for (int code = 32; code <= 255; ++code)
        list->addItem(QString(QChar(code)));
    list->setCurrentRow(59);
    window.setCentralWidget(list);
    window.resize(510, 384);
    window.show();
    return QApplication::exec();
}
