// The fake ERP server as a program, for walking the session road by hand with build/lupradin:
//   build/fake_erp_server [port]     (default 8090; listens on 127.0.0.1 only)
// Add the server "127.0.0.1:<port>/api" in the program, sign in as "depo" / "1234".
#include "tests/support/fake_erp_session.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool ok = true;
    const quint16 port = arguments.size() > 1 ? quint16(arguments.at(1).toUInt(&ok)) : 8090;
    QTextStream out(stdout);
    if (!ok || port == 0) {
        out << "usage: fake_erp_server [port]\n";
        return 2;
    }
    FakeErpServer server;
    if (!server.start(port)) {
        out << "port " << port << " is in use\n";
        return 1;
    }
    FakeErpSession session(server);
    QObject::connect(&server, &FakeErpServer::requestReceived, &server, [&server, &out](int index) {
        const FakeErpRequest &request = server.requests().at(size_t(index));
        out << request.method << ' ' << request.path << '\n';
        out.flush();
    });
    out << "Sahte ERP sunucusu: http://127.0.0.1:" << port << "/api/  kullanıcı \""
        << FakeErpSession::userName << "\" şifre \"" << FakeErpSession::password << "\"\n";
    out.flush();
    return app.exec();
}
