// GoogleTest entry for tests over the core library: fonts, pictures and the clipboard need
// the toolkit's GUI layer (headless), never a window.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
