/*
 * Feeds a JsonStream pieces of text and checks which whole messages come out, however the text is
 * cut or spoiled.
 */
#include "net/JsonStream.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace {

// Quotes, braces and a backslash inside the name must not be taken for the object's structure.
const QByteArray FIRST = R"({"type":"a","data":{"name":"小虎 \"}{\\","list":[{"x":1},{}]}})";
const QByteArray SECOND = R"( { "type" : "b" })";

// Each call has a fresh stream, which keeps its state from one read to the next.
QStringList typesIn(const QList<QByteArray>& reads)
{
    JsonStream stream;
    QStringList types;
    for (const QByteArray& bytes : reads) {
        for (const QJsonObject& object : stream.read(bytes))
            types << object["type"].toString() + object["data"]["name"].toString();
    }
    return types;
}

} // namespace

TEST(JsonStream, FindsTheSameMessagesWhereverTheStreamIsCut)
{
    const QByteArray bytes = FIRST + SECOND;
    // Cuts at every byte, inside a Chinese character too; both ends leave one piece empty.
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut)
        EXPECT_EQ(typesIn({bytes.left(cut), bytes.mid(cut)}), QStringList({R"(a小虎 "}{\)", "b"})) << cut;
}

TEST(JsonStream, DropsOnlyTheNoise)
{
    // Opens an object that passes the size limit without closing.
    const QByteArray endless = R"({"type":")" + QByteArray(JsonStream::MAX_OBJECT_SIZE, 'x');
    const QList<QByteArray> noises{"hello", "}}]", "{",         "{oops",    R"({"a":})", R"({"a":1)",
                                   "[1,2]", "\"",  "{\"open\n", "\xff\xfe", endless};
    for (const QByteArray& noise : noises)
        EXPECT_EQ(typesIn({SECOND + noise, SECOND}), QStringList({"b", "b"})) << noise.left(20).toStdString();
}
