// The fake ERP server and the fake task service as a program, for walking the session road
// and the task screens by hand with build/lupradin:
//   build/fake_erp_server [erp-port [task-port]]     (8080 and 8090; on 127.0.0.1 only)
// Add the server "127.0.0.1:<erp-port>/api" in the program, sign in as "depo" / "1234"; the
// task screens then find the task service on the same host at port 8090.
#include "tests/support/fake_erp_session.h"
#include "tests/support/fake_task_service.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

quint16 portArgument(const QStringList &arguments, int index, quint16 fallback, bool &ok)
{
    if (arguments.size() <= index)
        return fallback;
    const uint port = arguments.at(index).toUInt(&ok);
    ok = ok && port > 0 && port <= 65535;
    return quint16(port);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool ok = true;
    const quint16 erpPort = portArgument(arguments, 1, 8080, ok);
    const quint16 taskPort = portArgument(arguments, 2, 8090, ok);
    QTextStream out(stdout);
    if (!ok || erpPort == taskPort) {
        out << "usage: fake_erp_server [erp-port [task-port]]\n";
        return 2;
    }
    FakeErpServer server;
    if (!server.start(erpPort)) {
        out << "port " << erpPort << " is in use\n";
        return 1;
    }
    FakeErpSession session(server);
    FakeTaskService tasks;
    tasks.setCredentials(QString::fromUtf8(FakeErpSession::userName),
                         QString::fromUtf8(FakeErpSession::password));
    if (!tasks.start(taskPort)) {
        out << "port " << taskPort << " is in use\n";
        return 1;
    }
    QObject::connect(&server, &FakeErpServer::requestReceived, &server, [&server, &out](int index) {
        const FakeErpRequest &request = server.requests().at(size_t(index));
        out << request.method << ' ' << request.path << '\n';
        out.flush();
    });
    // The path and the operation only: a sign-in's body holds its digest.
    QObject::connect(&tasks, &FakeTaskService::requestReceived, &tasks, [&tasks, &out](int index) {
        const FakeTaskRequest &request = tasks.requests().at(size_t(index));
        out << "görev POST " << request.path << ' ' << request.operation << '\n';
        out.flush();
    });
    out << "Sahte ERP sunucusu: http://127.0.0.1:" << erpPort << "/api/  kullanıcı \""
        << FakeErpSession::userName << "\" şifre \"" << FakeErpSession::password << "\"\n"
        << "Sahte görev servisi: " << tasks.baseUrl() << '\n';
    out.flush();
    return app.exec();
}
