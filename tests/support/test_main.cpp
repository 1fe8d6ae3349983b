// The main of every test program: a QApplication on the offscreen platform, then GoogleTest.
#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sounds go to a plain sink: the audio server probe can block for good on a lock that a
    // killed test left behind.
    if (qEnvironmentVariableIsEmpty("GST_PLUGIN_FEATURE_RANK"))
        qputenv("GST_PLUGIN_FEATURE_RANK", "jackaudiosink:NONE,jackaudiosrc:NONE");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("LupradinTests"));
    QCoreApplication::setApplicationName(QStringLiteral("lupradin-tests"));
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
