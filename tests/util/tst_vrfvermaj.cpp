#include "util/Fncts_UpdateCheck.h"

#include <QTest>

using Outcome = Fncts::VerMaJ::Outcome;
Q_DECLARE_METATYPE(Outcome)

namespace {
const QString Address = QStringLiteral("https://srv.example/Ostrel/NtVers/Vambrolith_V.txt");
const QString Version = QStringLiteral("1.2.2");
} // namespace

// The update check's text, from the bytes that came back to the outcome.
class TestVrfVerMaJ : public QObject
{
    Q_OBJECT
private slots:
    void evaluation_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("versionLine");
        QTest::addColumn<QString>("notes");
        const QByteArray head = "Release Notes Vambrolith\nhttps://www.razodazida.com/Vambrolith.html\n";
        QTest::newRow("same") << head + "v.1.2.2\n-- First -- Second\n\n\n" << Outcome::UpToDate << "v.1.2.2"
                              << QStringLiteral("• First\n• Second");
        QTest::newRow("newer") << head + "v.1.3.0\nNew things" << Outcome::OtherVersion << "v.1.3.0" << "New things";
        QTest::newRow("older") << head + "v.1.2.1" << Outcome::OtherVersion << "v.1.2.1" << "";
        QTest::newRow("same and a word") << head + "v.1.2.2 beta" << Outcome::OtherVersion << "v.1.2.2 beta" << "";
        QTest::newRow("next-version block skipped")
            << head + "NextVers: 1.4\nSoon\nv.1.2.2\nNotes" << Outcome::UpToDate << "v.1.2.2" << "Notes";
        QTest::newRow("CR LF line ends")
            << QByteArray("Release Notes\r\nhttps://a.example/\r\nv.1.2.2\r\nOne\r\nTwo\r\n") << Outcome::UpToDate
            << "v.1.2.2" << "One\nTwo";
        QTest::newRow("CR line ends") << QByteArray("Release Notes\rhttps://a.example/\rv.1.3\r") << Outcome::OtherVersion
                                      << "v.1.3" << "";
        QTest::newRow("older versions cut off")
            << head + "v.1.3.0\nNew\nOlder versions\nv.1.2.2\nOld" << Outcome::OtherVersion << "v.1.3.0" << "New";
        QTest::newRow("version line after older versions")
            << head + "Older versions\nv.1.2.2" << Outcome::NotVersionText << "" << "";
        QTest::newRow("malformed: http address")
            << QByteArray("Release Notes\nhttp://a.example/\nv.1.2.2") << Outcome::NotVersionText << "v.1.2.2" << "";
        QTest::newRow("malformed: no title") << QByteArray("Notes\nhttps://a.example/\nv.1.2.2")
                                             << Outcome::NotVersionText << "v.1.2.2" << "";
        QTest::newRow("malformed: no version line") << head + "1.2.2" << Outcome::NotVersionText << "1.2.2" << "";
        QTest::newRow("malformed: empty") << QByteArray() << Outcome::NotVersionText << "" << "";
        QTest::newRow("malformed: error page")
            << QByteArray("<html><body>404 Not Found</body></html>") << Outcome::NotVersionText << "" << "";
        QTest::newRow("invalid UTF-8 dropped") << head + "v.1.2.\xff" "2\nNo\xc3t\xe9 \xc3\xa9t\xc3\xa9"
                                               << Outcome::UpToDate << "v.1.2.2" << QStringLiteral("Not été");
        QTest::newRow("oversize") << head + "v.1.2.2\n" + QByteArray(Fncts::VerMaJMaxBytes, 'x') << Outcome::Error
                                  << "" << "";
        QTest::newRow("just under the size limit")
            << head + "v.1.2.2\n" + QByteArray(Fncts::VerMaJMaxBytes - head.size() - 8, 'x') << Outcome::UpToDate
            << "v.1.2.2" << QString(Fncts::VerMaJMaxBytes - head.size() - 8, QLatin1Char('x'));
    }

    void evaluation()
    {
        QFETCH(QByteArray, content);
        QFETCH(Outcome, outcome);
        QFETCH(QString, versionLine);
        QFETCH(QString, notes);
        const Fncts::VerMaJ r = Fncts::VrfVerMaJ(Fncts::TexteVerMaJReponse(Address, content), Version);
        QCOMPARE(r.outcome, outcome);
        if (outcome == Outcome::Error) {
            QCOMPARE(r.errorText, QStringLiteral("0 Answer larger than 65536 bytes"));
            return;
        }
        QCOMPARE(r.versionLine, versionLine);
        QCOMPARE(r.notes, notes);
        QCOMPARE(r.historyUrl, QUrl(QStringLiteral("https://srv.example/Ostrel/NtVers/Vambrolith_AffV.html")));
    }

    // The error form holds no line end, so the evaluation takes it whole as the error.
    void errorForm()
    {
        const QString text = Fncts::TexteVerMaJErreur(3, QStringLiteral("Host srv.example\nnot found\r\n"));
        QCOMPARE(text, QStringLiteral("3 Host srv.examplenot found"));
        const Fncts::VerMaJ r = Fncts::VrfVerMaJ(text, Version);
        QCOMPARE(r.outcome, Outcome::Error);
        QCOMPARE(r.errorText, text);
        QCOMPARE(Fncts::VrfVerMaJ(QString(), Version).outcome, Outcome::Error);
    }

    // The web site named by the file is opened only as a plain https address.
    void siteAddress_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("opened");
        QTest::newRow("plain") << "https://www.razodazida.com/Vambrolith.html" << true;
        QTest::newRow("with port and query") << "https://a.example:8443/p?x=1#top" << true;
        QTest::newRow("user info") << "https://user:secret@a.example/" << false;
        QTest::newRow("user name only") << "https://evil@a.example/" << false;
        QTest::newRow("no host") << "https:///etc/passwd" << false;
        QTest::newRow("bare scheme") << "https://" << false;
        QTest::newRow("space") << "https://a.example/a b" << false;
        QTest::newRow("tab") << "https://a.example/\tx" << false;
        QTest::newRow("other scheme") << "file:///etc/passwd" << false;
        QTest::newRow("upper-case look-alike") << "javascript:alert(1)//https://a.example" << false;
    }

    void siteAddress()
    {
        QFETCH(QString, line);
        QFETCH(bool, opened);
        const QUrl url = Fncts::SafeHttpsUrl(line);
        QCOMPARE(!url.isEmpty(), opened);
        if (opened)
            QCOMPARE(url.toString(), line);
        // The evaluation keeps the line as the file has it and the address only when safe.
        const QString text = Address + QStringLiteral("\nRelease Notes\n") + line + QStringLiteral("\nv.9");
        const Fncts::VerMaJ r = Fncts::VrfVerMaJ(text, Version);
        QCOMPARE(r.siteLine, line);
        QCOMPARE(r.siteUrl, url);
    }
};

QTEST_MAIN(TestVrfVerMaJ)
#include "tst_vrfvermaj.moc"
