// One register for a shop's benches on a PostgreSQL server the test starts
// itself: two benches recording at once lose no record, records wait on a
// bench while the server is down and arrive once it is back, each once; an
// address with a password is refused, a server that does not answer holds
// an operation only for the connection's time limit.

#include "cli_run.h"
#include "temporary_server.h"

#include "open_register.h"
#include "server_address.h"
#include "server_register.h"
#include "shop_register.h"
#include "sqlite_register.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace vexlor;

namespace {

// One bench: its own data folder (so its own local register), and the CLI
// it runs, maybe a portable copy with a config.ini beside it.
struct Bench {
    QTemporaryDir home;
    QString cli = QStringLiteral(VEXLOR_CLI_PATH);
    QStringList options;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path()); // else Qt Gui warns of it
        return environment;
    }
    // A settings sheet of the shipped defaults: an operation that records
    // and needs no controller.
    QStringList sheetArgs() const
    {
        return options + QStringList{QStringLiteral("sheet"),
                                     QStringLiteral(VEXLOR_DATA_DIR "/default.vxc"), QStringLiteral("-o"),
                                     home.filePath(QStringLiteral("sheet.pdf"))};
    }
    CliRun sheet() const { return runWithEnvironment(cli, sheetArgs(), environment()); }
    QString localPath() const { return home.filePath(QStringLiteral("vexlor-adjustor/register.sqlite")); }
};

// Reads the server as another program would.
class ServerView {
public:
    explicit ServerView(const QString &url, const QString &database)
    {
        const ServerAddress address = *parseServerAddress(url).address;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        db.setHostName(address.host);
        db.setPort(address.port);
        db.setUserName(address.user);
        db.setDatabaseName(database);
        m_open = db.open();
    }
    ~ServerView()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    [[nodiscard]] bool isOpen() const { return m_open; }
    QVariant scalar(const QString &statement) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        if (!query.exec(statement) || !query.next())
            return {};
        return query.value(0);
    }
    // Rows, and distinct UUIDs among them.
    QPair<int, int> counts() const
    {
        return {scalar(QStringLiteral("SELECT COUNT(*) FROM records")).toInt(),
                scalar(QStringLiteral("SELECT COUNT(DISTINCT uuid) FROM records")).toInt()};
    }

private:
    QString m_name = QStringLiteral("server-view");
    bool m_open = false;
};

int countLocal(const QString &path, const QString &where)
{
    SqliteRegister local(path);
    QString error;
    int n = 0;
    for (const RegisterRecord &record : local.records(error))
        n += where == u"waiting" ? !record.delivered : record.delivered;
    return error.isEmpty() ? n : -1;
}

// Runs `count` sheets on each bench, the benches at the same time: each
// bench starts its next as soon as its last has ended. The exit codes seen.
QList<int> runAtOnce(const QList<const Bench *> &benches, int count)
{
    QList<int> codes;
    std::vector<std::unique_ptr<QProcess>> running;
    std::vector<int> done(size_t(benches.size()), 0);
    for (qsizetype i = 0; i < benches.size(); ++i) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(benches[i]->environment());
        QObject::connect(process.get(), &QProcess::finished, process.get(),
                         [&, i, p = process.get()](int code, QProcess::ExitStatus status) {
                             codes.append(status == QProcess::NormalExit ? code : -1);
                             if (++done[size_t(i)] < count) {
                                 QMetaObject::invokeMethod(p, [&, i, p] { p->start(benches[i]->cli, benches[i]->sheetArgs()); },
                                                           Qt::QueuedConnection);
                             }
                         });
        process->start(benches[i]->cli, benches[i]->sheetArgs());
        running.push_back(std::move(process));
    }
    const qsizetype total = benches.size() * count;
    (void)QTest::qWaitFor([&] { return codes.size() == total; }, kHangMs * 3);
    return codes;
}

} // namespace

class TestShopRegister : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            m_missing = QStringLiteral("Qt's PostgreSQL driver QPSQL is not installed (libqt6sql6-psql)");
        else
            m_missing = m_server.missing();
        if (!m_missing.isEmpty())
            return;
        if (const QString error = m_server.create(); !error.isEmpty())
            QFAIL(qPrintable(error));
        ServerView postgres(m_server.url(QStringLiteral("postgres")), QStringLiteral("postgres"));
        QVERIFY(postgres.isOpen());
        for (const char *name : {"benches", "outage", "resend"})
            postgres.scalar(QStringLiteral("CREATE DATABASE %1").arg(QLatin1String(name)));
    }

    // The address's form; a password in it is refused and never shown, on
    // the command line and in config.ini alike; a record then waits locally.
    void addressesWithoutPasswords()
    {
        const ParsedServerAddress full = parseServerAddress(QStringLiteral(" postgresql://bench%201@shop.lan:5433/register "));
        QVERIFY(full.address);
        QCOMPARE(full.address->user, QStringLiteral("bench 1"));
        QCOMPARE(full.address->host, QStringLiteral("shop.lan"));
        QCOMPARE(full.address->port, 5433);
        QCOMPARE(full.address->database, QStringLiteral("register"));
        QCOMPARE(parseServerAddress(QStringLiteral("postgres://bench@shop/db")).address->port, -1);
        for (const char *bad : {"postgresql://shop/db", "mysql://a@b/c", "postgresql://a@b:99999/c",
                                "postgresql://a@b"})
            QVERIFY2(parseServerAddress(QString::fromLatin1(bad)).error.contains(u"names no shop server"), bad);
        const ParsedServerAddress secret = parseServerAddress(QStringLiteral("postgresql://bench:s3cr@t@shop/db"));
        QVERIFY(!secret.address);
        QVERIFY2(!secret.error.contains(u"s3cr") && !secret.error.contains(u"t@shop"), qPrintable(secret.error));
        const QString slashed = parseServerAddress(QStringLiteral("postgresql://bench:pa/ss@shop/db")).error;
        QVERIFY2(slashed.contains(u"carries a password") && !slashed.contains(u"pa/"), qPrintable(slashed));

        Bench bench;
        bench.options = {QStringLiteral("--register"), QStringLiteral("postgresql://bench:s3cret@shop/db")};
        CliRun run = bench.sheet();
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("~/.pgpass or PGPASSWORD") && !run.err.contains("s3cret"), run.err.constData());

        // The same in config.ini beside a portable copy: the sheet is made,
        // its record waits on the bench and the message says why.
        Bench portable;
        portable.cli = portableCopy(portable, QStringLiteral("postgresql://bench:s3cret@shop/db"));
        run = portable.sheet();
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("once it can be reached") && run.err.contains("~/.pgpass")
                     && !run.err.contains("s3cret"),
                 run.err.constData());
        QCOMPARE(countLocal(portable.localPath(), QStringLiteral("waiting")), 1);
    }

    // Two benches, one through --register and one through config.ini,
    // recording 100 operations each at the same time: 200 rows on the
    // server, every UUID once, every local record marked delivered.
    void twoBenchesAtOnceLoseNoRecord()
    {
        skipWithoutServer();
        const QString url = m_server.url(QStringLiteral("benches"));
        Bench first;
        first.options = {QStringLiteral("--register"), url};
        Bench second;
        second.cli = portableCopy(second, url);
        const QList<int> codes = runAtOnce({&first, &second}, 100);
        QCOMPARE(codes.count(0), 200);
        ServerView server(url, QStringLiteral("benches"));
        QCOMPARE(server.counts(), qMakePair(200, 200));
        QCOMPARE(server.scalar(QStringLiteral("SELECT MAX(version) FROM register_version")).toInt(), 1);
        QCOMPARE(countLocal(first.localPath(), QStringLiteral("delivered")), 100);
        QCOMPARE(countLocal(second.localPath(), QStringLiteral("delivered")), 100);

        // history reads the shop's whole register and says so.
        const CliRun history = runWithEnvironment(first.cli, first.options + QStringList{QStringLiteral("history"), QStringLiteral("--csv")},
                                                  first.environment());
        QCOMPARE(history.exitCode, 0);
        QCOMPARE(history.out.count('\n'), 201);
        QVERIFY2(history.err.contains("The shop's register on " + url.toUtf8()), history.err.constData());
    }

    // The server stopped in the middle of a run: the operations go on, their
    // records wait on the bench (one line each run says so, and history
    // shows the bench's own), and the first operation after the server is
    // back delivers them all, none twice.
    void recordsWaitWhileTheServerIsDown()
    {
        skipWithoutServer();
        const QString url = m_server.url(QStringLiteral("outage"));
        Bench bench;
        bench.options = {QStringLiteral("--register"), url};
        for (int n = 0; n < 5; ++n)
            QCOMPARE(bench.sheet().exitCode, 0);
        QVERIFY(m_server.stop());
        for (int n = 0; n < 5; ++n) {
            const CliRun run = bench.sheet();
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.err.count('\n'), 1);
            QVERIFY2(run.err.contains("it goes to the shop server once it can be reached: " + url.toUtf8()),
                     run.err.constData());
        }
        const CliRun history = runWithEnvironment(bench.cli, bench.options + QStringList{QStringLiteral("history")},
                                                  bench.environment());
        QCOMPARE(history.out.count('\n'), 11);
        QVERIFY2(history.err.contains("Only this bench's records"), history.err.constData());
        QCOMPARE(countLocal(bench.localPath(), QStringLiteral("waiting")), 5);

        QCOMPARE(m_server.start(), QString());
        const CliRun back = bench.sheet();
        QCOMPARE(back.exitCode, 0);
        QCOMPARE(back.err, QByteArray());
        ServerView server(url, QStringLiteral("outage"));
        QCOMPARE(server.counts(), qMakePair(11, 11));
        QCOMPARE(countLocal(bench.localPath(), QStringLiteral("waiting")), 0);
    }

    // A program ended after the server's commit and before the bench marked
    // the record delivered: the record goes again, the server keeps it once.
    void aRecordSentTwiceIsKeptOnce()
    {
        skipWithoutServer();
        const QString url = m_server.url(QStringLiteral("resend"));
        QTemporaryDir dir;
        const QString localPath = dir.filePath(QStringLiteral("register.sqlite"));
        RegisterRecord first = newRegisterRecord(operations::kWrite, QStringLiteral("test"));
        {
            SqliteRegister local(localPath);
            QCOMPARE(local.add(first), QString());
            ServerRegister server(*parseServerAddress(url).address);
            first.delivered = true;
            QCOMPARE(server.deliver(first), QString());
        }
        const std::unique_ptr<Register> shop = openRegister(localPath, url);
        QCOMPARE(shop->add(newRegisterRecord(operations::kRead, QStringLiteral("test"))), QString());
        QCOMPARE(shop->waitingNote(), QString());
        ServerView server(url, QStringLiteral("resend"));
        QCOMPARE(server.counts(), qMakePair(2, 2));
        QCOMPARE(countLocal(localPath, QStringLiteral("waiting")), 0);
        QString error;
        QCOMPARE(shop->records(error).size(), 2);
        QCOMPARE(shop->readNote(), QStringLiteral("The shop's register on %1.").arg(url));
    }

    // A server that takes the connection and never answers: the operation
    // ends after the connection's time limit, its record kept on the bench;
    // the operations right after it (a production line, a window's next
    // write) keep theirs at once, without waiting for the server again.
    void aServerThatDoesNotAnswerHoldsNothingLong()
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            QSKIP("Qt's PostgreSQL driver QPSQL is not installed (libqt6sql6-psql)");
        SilentListener silent;
        QVERIFY(silent.port() > 0);
        Bench bench;
        bench.options = {QStringLiteral("--register"),
                         QStringLiteral("postgresql://shop@127.0.0.1:%1/shop").arg(silent.port())};
        const CliRun run = bench.sheet(); // without a time limit this never ends
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("once it can be reached"), run.err.constData());
        QCOMPARE(countLocal(bench.localPath(), QStringLiteral("waiting")), 1);

        const std::unique_ptr<Register> shop = openRegister(bench.localPath(), bench.options.last());
        QCOMPARE(shop->add(newRegisterRecord(operations::kWrite, QStringLiteral("test"))), QString());
        QVERIFY(shop->waitingNote().contains(QLatin1String("once it can be reached")));
        const int tried = silent.connections();
        QCOMPARE(shop->add(newRegisterRecord(operations::kWrite, QStringLiteral("test"))), QString());
        QVERIFY(!shop->waitingNote().isEmpty()); // still said
        QCOMPARE(silent.connections(), tried);
        QCOMPARE(countLocal(bench.localPath(), QStringLiteral("waiting")), 3);
    }

private:
    void skipWithoutServer()
    {
        if (!m_missing.isEmpty())
            QSKIP(qPrintable(m_missing));
    }

    // vexlor-cli copied into the bench's folder with a config.ini beside it
    // naming `server`: a portable copy reads its settings there.
    static QString portableCopy(const Bench &bench, const QString &server)
    {
        const QString folder = bench.home.filePath(QStringLiteral("program"));
        QDir().mkpath(folder);
        const QString cli = folder + QStringLiteral("/vexlor-cli");
        QFile::copy(QStringLiteral(VEXLOR_CLI_PATH), cli);
        QFile config(folder + QStringLiteral("/config.ini"));
        if (config.open(QIODevice::WriteOnly))
            config.write("[Register]\nDatabase=" + server.toUtf8() + '\n');
        return cli;
    }

    TemporaryServer m_server;
    QString m_missing;
};

QTEST_GUILESS_MAIN(TestShopRegister)
#include "test_shop_register.moc"
