/*
 * Checks three supports of controls: edge locks that move or stretch a widget when its ControlArea
 * changes size, ActionTimer's run modes, and UrlConnection requests. The HTTP tests run a
 * QTcpServer or LoopbackServer on localhost that sends a fixed answer. They check that exactly one
 * of contentReceived (url, status, content) or error is raised, and that isBusy is true from send
 * until that signal. LoadableModule::MissingForTests makes a module unavailable for as long as the
 * object lives.
 */
#include "LoopbackServer.h"

#include "controls/ActionTimer.h"
#include "controls/ControlArea.h"
#include "controls/UrlConnection.h"
#include "platform/LoadableModule.h"
#include "util/Fncts_WindowBlocking.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// Locks of controls, the run-mode timer and the web connection.
class TestControlSupport : public QObject
{
    Q_OBJECT
private slots:
    // When its area changes size, a control follows the edges it is locked to.
    void controlsFollowTheirLocks_data()
    {
        // The area shrinks from 940×758 to 930×722, so by 10 in width and 36 in height.
        QTest::addColumn<int>("locks");
        QTest::addColumn<QRect>("after");
        const QRect before(100, 600, 50, 100);
        QTest::newRow("left top") << int(Qt::LeftEdge | Qt::TopEdge) << before;
        // Locked to the bottom only, the control moves up 36. Locked to the right, it moves left
        // 10. With no locks, it stays like left top.
        QTest::newRow("left bottom") << int(Qt::LeftEdge | Qt::BottomEdge) << before.translated(0, -36);
        QTest::newRow("right bottom") << int(Qt::RightEdge | Qt::BottomEdge) << before.translated(-10, -36);
        QTest::newRow("top right") << int(Qt::TopEdge | Qt::RightEdge) << before.translated(-10, 0);
        QTest::newRow("none") << 0 << before;
        // Locked to all four edges, the control keeps its position and shrinks from 50×100 to
        // 40×64.
        QTest::newRow("all four") << int(Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge)
                                  << QRect(100, 600, 40, 64);
    }

    void controlsFollowTheirLocks()
    {
        QFETCH(int, locks);
        QFETCH(QRect, after);
        const QRect before(100, 600, 50, 100);
        ControlArea area;
        area.resize(940, 758);
        auto *control = new QWidget(&area);
        control->setGeometry(100, 600, 50, 100);
        // Edges are passed as an int column and turned back into Qt::Edges here.
        Controls::SetLocks(control, Qt::Edges(locks));
        auto *inside = new QWidget(control); // follows its container, not the area
        inside->setGeometry(1, 1, 5, 5);
        Controls::SetLocks(inside, Qt::LeftEdge | Qt::BottomEdge);
        area.setAreaSize(QSize(930, 722)); // hidden, as at the window's opening
        QCOMPARE(control->geometry(), after);
        QCOMPARE(inside->geometry(), QRect(1, 1, 5, 5));
        area.show(); // showing it does not move anything a second time
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(control->geometry(), after);
        area.setAreaSize(QSize(940, 758)); // and back, once, while visible
        QCOMPARE(control->geometry(), before);
    }

    void locksOfPlainWidgetsAndBlockingLabels()
    {
        QWidget window;
        auto *plain = new QWidget(&window);
        // With nothing set, Locks reports left and top.
        QCOMPARE(Controls::Locks(plain), Qt::LeftEdge | Qt::TopEdge); // none given
        Controls::SetLocks(plain, Qt::RightEdge);
        QCOMPARE(Controls::Locks(plain), Qt::Edges(Qt::RightEdge));
        // A blocking label's locks are its own.
        auto *label = new Fncts::BlockLabel(&window, 0);
        QCOMPARE(Controls::Locks(label), Qt::LeftEdge | Qt::TopEdge);
        Controls::SetLocks(label, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
        // SetLocks on a BlockLabel sets the label's own four Lock flags.
        QVERIFY(label->LockRight && label->LockBottom && label->LockLeft && label->LockTop);
    }

    void timerRunModes()
    {
        ActionTimer timer;
        QSignalSpy fired(&timer, &ActionTimer::action);
        timer.setPeriod(1);
        QVERIFY(!timer.isActive()); // off until a run mode is set

        // Single fires once and then resets the run mode to Off on its own.
        timer.setRunMode(ActionTimer::RunMode::Single);
        QVERIFY(timer.isActive());
        QVERIFY(fired.wait());
        QCOMPARE(timer.runMode(), ActionTimer::RunMode::Off);
        QVERIFY(!timer.isActive());

        // Multiple keeps firing, and the run mode stays Multiple.
        timer.setRunMode(ActionTimer::RunMode::Multiple);
        QVERIFY(fired.wait());
        QVERIFY(fired.wait());
        QCOMPARE(timer.runMode(), ActionTimer::RunMode::Multiple);
        QVERIFY(timer.isActive());

        // Disabling stops the timer without changing its run mode, so enabling it again resumes
        // Multiple.
        timer.setEnabled(false);
        QVERIFY(!timer.isActive());
        timer.setEnabled(true);
        QVERIFY(timer.isActive());
        timer.setRunMode(ActionTimer::RunMode::Off);
        QVERIFY(!timer.isActive());
    }

    // A single-shot timer is off when its handler runs, so the handler can start it again.
    void singleTimerCanRestartItself()
    {
        ActionTimer timer;
        timer.setPeriod(1);
        int runs = 0;
        // Only the first run restarts the timer, so the count stops at exactly 2.
        connect(&timer, &ActionTimer::action, this, [&] {
            if (++runs == 1) {
                QCOMPARE(timer.runMode(), ActionTimer::RunMode::Off);
                timer.setPeriod(2);
                timer.setRunMode(ActionTimer::RunMode::Single);
            }
        });
        timer.setRunMode(ActionTimer::RunMode::Single);
        // QTRY_COMPARE spins the event loop until runs reaches 2 or it times out.
        QTRY_COMPARE(runs, 2);
        QVERIFY(!timer.isActive());
    }

    // Any HTTP answer is content, with its status; no answer is an error.
    void connectionAnswers_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("content");
        // Content-Length matches the body and Connection: close ends it, so the answer is
        // complete.
        QTest::newRow("ok") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\n1.2.3")
                            << 200 << QByteArray("1.2.3");
        QTest::newRow("not found") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n"
                                                 "Connection: close\r\n\r\nnone")
                                   << 404 << QByteArray("none");
        // A 302 is reported as the answer itself, with an empty body, and the Location target is
        // not requested.
        QTest::newRow("redirect not followed")
            << QByteArray("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/x\r\nContent-Length: 0\r\n"
                          "Connection: close\r\n\r\n")
            << 302 << QByteArray();
        // An error status with its page is a whole answer too, whichever error Qt
        // makes of the status.
        for (const auto &[status, reason] : { std::pair { 400, "Bad Request" }, { 401, "Unauthorized" },
                                              { 407, "Proxy Authentication Required" }, { 418, "I'm a teapot" },
                                              { 451, "Unavailable" }, { 500, "Internal Server Error" },
                                              { 503, "Service Unavailable" } })
            QTest::addRow("status %d", status) << LoopbackServer::http(status, reason, "<h1>page</h1>") << status
                                               << QByteArray("<h1>page</h1>");
    }

    void connectionAnswers()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QByteArray, content);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // The reply is sent in answer to the client's data and then the connection is closed. The
        // request itself is read and discarded.
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket, reply] {
                socket->readAll();
                socket->write(reply);
                socket->disconnectFromHost();
            });
        });
        UrlConnection connection;
        QSignalSpy received(&connection, &UrlConnection::contentReceived);
        QSignalSpy failed(&connection, &UrlConnection::error);
        // The port is the one listen picked, read back from the server.
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/Vambrolith_V.txt").arg(server.serverPort()));
        connection.send(QStringLiteral("Get"), url, 10);
        // Busy from the moment of sending, before any answer has arrived.
        QVERIFY(connection.isBusy());
        QVERIFY(received.wait());
        QCOMPARE(failed.count(), 0);
        // contentReceived carries the URL asked for, the status and the body, in that order.
        QCOMPARE(received.at(0).at(0).toUrl(), url);
        QCOMPARE(received.at(0).at(1).toInt(), status);
        QCOMPARE(received.at(0).at(2).toByteArray(), content);
        QVERIFY(!connection.isBusy());
    }

    // An answer cut short after its status line is no answer: its text is not all there.
    void answerCutShortIsAnError()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                // Content-Length promises 10 bytes but only 3 are sent before closing, so the body
                // is incomplete.
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\nConnection: close\r\n\r\n1.2");
                socket->disconnectFromHost();
            });
        });
        UrlConnection connection;
        QSignalSpy received(&connection, &UrlConnection::contentReceived);
        QSignalSpy failed(&connection, &UrlConnection::error);
        connection.send(QStringLiteral("Get"),
                        QUrl(QStringLiteral("http://127.0.0.1:%1/Vambrolith_V.txt").arg(server.serverPort())), 10);
        QVERIFY(failed.wait());
        QCOMPARE(received.count(), 0);
        QVERIFY(!connection.isBusy());
    }

    void connectionWithoutAnswerIsAnError()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const quint16 port = server.serverPort();
        // Closing the server frees the port, so the connection is refused.
        server.close(); // nobody listens there now
        UrlConnection connection;
        QSignalSpy received(&connection, &UrlConnection::contentReceived);
        QSignalSpy failed(&connection, &UrlConnection::error);
        connection.send(QStringLiteral("Get"), QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)), 10);
        QVERIFY(failed.wait());
        QCOMPARE(received.count(), 0);
        // The error's first argument is a message, which must not be empty.
        QVERIFY(!failed.at(0).at(0).toString().isEmpty());
    }

    // Without the network module a request fails as an unanswered one does: later,
    // from the event loop, with a number and a message of its own.
    void missingModuleIsAnError()
    {
        // The module stays missing until this object is destroyed at the end of the test.
        const LoadableModule::MissingForTests missing("network");
        UrlConnection connection;
        QSignalSpy received(&connection, &UrlConnection::contentReceived);
        QSignalSpy failed(&connection, &UrlConnection::error);
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackServer::refusedPort()));
        connection.send(QStringLiteral("Get"), url, 10);
        // The failure is not raised from send: right after the call the connection is busy and no
        // error has been raised.
        QVERIFY(connection.isBusy());
        QCOMPARE(failed.count(), 0);
        QVERIFY(failed.wait());
        QCOMPARE(received.count(), 0);
        // errorNumber tells this case apart from network errors.
        QCOMPARE(connection.errorNumber(), UrlConnection::NoModuleError);
        QCOMPARE(failed.at(0).at(0).toString(),
                 QStringLiteral("Network support missing: libvambrolith_network.so could not be loaded"));
        QVERIFY(!connection.isBusy());
    }

    // The timeout bounds the whole request: a server that says nothing and one that
    // keeps the connection alive with a byte now and then are cut off alike.
    void deadlineBoundsTheWholeRequest_data()
    {
        QTest::addColumn<bool>("trickles");
        QTest::newRow("silent server") << false;
        QTest::newRow("a byte every 50 ms") << true;
    }

    void deadlineBoundsTheWholeRequest()
    {
        QFETCH(bool, trickles);
        LoopbackServer server;
        server.answer = LoopbackServer::http(200, "OK", QByteArray(200, 'x')); // 10 s of trickle
        // answers false gives a server that never replies. true sends the answer one byte every
        // trickleMs.
        server.answers = trickles;
        server.trickleMs = 50;
        UrlConnection connection;
        QSignalSpy received(&connection, &UrlConnection::contentReceived);
        QSignalSpy failed(&connection, &UrlConnection::error);
        QElapsedTimer clock;
        clock.start();
        // A 400 ms deadline, far shorter than the 10 s the full trickle would take.
        connection.send(QStringLiteral("Get"), server.base(), std::chrono::milliseconds(400));
        QVERIFY(failed.wait(3000));
        // The error must not come before the deadline; 390 leaves 10 ms below 400.
        QVERIFY(clock.elapsed() >= 390);
        QCOMPARE(received.count(), 0);
        // Both servers end with QNetworkReply::TimeoutError, even the one that keeps sending
        // bytes.
        QCOMPARE(connection.errorNumber(), int(QNetworkReply::TimeoutError));
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Network operation timed out"));
        QVERIFY(!connection.isBusy());
        // Exactly one request reached the server, so a timeout is not retried.
        QCOMPARE(server.requests.size(), 1);
    }
};

QTEST_MAIN(TestControlSupport)
#include "tst_control_support.moc"
