/*
 * Checks what a SocketClient puts on the wire and what it reports to its listeners, with a plain
 * socket as its server. The fixture connects the two and collects the types heard; the tests read
 * or write raw bytes on the peer's side.
 */
#include "net/SocketClient.h"

#include "support/Rig.h"

#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

/// A client whose server is a bare socket.
class SocketClientTest : public testing::Test {
protected:
    SocketClientTest()
    {
        server.listen(QHostAddress::LocalHost);
        for (const auto type : {SocketEvent::SOCKET_DISCONNECT, SocketEvent::PK_REQUEST, SocketEvent::PK_CANCEL})
            client.listen(client, type, [this](const SocketEvent& e) { heard << QString::fromUtf8(e.type); });
        connect();
    }

    void connect()
    {
        client.connect("127.0.0.1", server.serverPort());
        // Both ends must be ready, or there would be no connection to take as the peer.
        rig.waitUntil([this] { return client.isConnect() && server.hasPendingConnections(); });
        peer = server.nextPendingConnection();
    }

    QByteArray arrived()
    {
        rig.waitUntil([this] { return peer->bytesAvailable() > 0; });
        return peer->readAll();
    }

    Rig rig;
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    SocketClient client{{10001, [] { return "龙舟"; }}};
    QStringList heard;
};

} // namespace

TEST_F(SocketClientTest, FramesABodyWithItsLengthInBytes)
{
    client.pkReady();
    // The body has 75 characters but 79 bytes, as 龙 and 舟 take three bytes each in UTF-8.
    EXPECT_EQ(arrived().toStdString(),
              R"(VOHEAD0079{"data":{"oppoentid":-1,"studyedhz":"龙舟","userid":10001},"type":"pk ready"})");
}

TEST_F(SocketClientTest, SendsNothingThatCannotBeFramedOrHasNoAddressee)
{
    // Fills the text so that the whole body, frame included, has exactly the given size.
    const auto sendBodyOf = [this](int size) {
        const qsizetype empty = QByteArrayView(R"({"data":{"x":""},"type":"pk ready"})").size();
        client.emit(SocketEvent::PK_READY, {{"x", QString(size - empty, 'x')}});
    };
    // The length has four digits, so 10'000 does not fit and 9'999 is the most. The valid body
    // goes last: finding it first shows that the others sent nothing.
    sendBodyOf(10'000);
    client.pkCancel(-1);
    client.pkResponse(0, true, 0);
    client.getNearUser({});
    sendBodyOf(9'999);
    EXPECT_EQ(arrived().left(SocketClient::PACKAGE_HEAD_LENGTH), "VOHEAD9999");
}

TEST_F(SocketClientTest, ReportsALossButNotItsOwnClosingAndStartsAfresh)
{
    // The server's own "socket_disconnect" is not passed on; the one heard comes from the real
    // loss. The unfinished message at the end must be forgotten, or it would spoil the first one
    // after reconnecting.
    peer->write(R"({"type":"socket_disconnect"}{"type":"pk request","data":3}{"type":"pk cancel"}{"type":"pk req)");
    peer->disconnectFromHost();
    rig.waitUntil([this] { return !client.isConnect(); });
    connect();
    peer->write(R"({"type":"pk cancel"})");
    rig.waitUntil([this] { return heard.size() == 4; });
    client.close();
    // Leaves time for a wrong report of the client's own closing to show up.
    rig.wait(100ms);
    EXPECT_EQ(heard, QStringList({"pk request", "pk cancel", "socket_disconnect", "pk cancel"}));
}
