/*
 * Checks the text exchanged between a second start and a running panel, without any socket. The
 * request is built once for a fixed version and then cut, extended or altered in the rows of
 * reading_data, and reading compares the verdict of read_settings_request with the row. The
 * verdict must separate bytes that may still grow into the request from bytes that never can. The
 * reply gets its own test.
 */
#include "app/settings_request.h"

#include <QtTest>

#include <string>

namespace {

const std::string VERSION = "1.2";
// Built from VERSION during static initialization, which runs in order of definition within a
// file, so it has to stay below it.
const std::string REQUEST = settings_request(VERSION);

} // namespace

Q_DECLARE_METATYPE(RequestReading)

class TestSettingsRequest : public QObject {
    Q_OBJECT

private slots:
    // The limit is inclusive: a request of exactly that many bytes still fits.
    void request_fits_its_limit()
    {
        QVERIFY(REQUEST.size() <= SETTINGS_REQUEST_LIMIT);
        QCOMPARE(REQUEST.back(), '\n');
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<RequestReading>("reading");
        const QByteArray request = QByteArray::fromStdString(REQUEST);
        const auto row = [](const char* name, const QByteArray& bytes, RequestReading reading) {
            QTest::newRow(name) << bytes << reading;
        };
        row("the request", request, RequestReading::VALID);
        row("nothing yet", QByteArray(), RequestReading::INCOMPLETE);
        row("its first byte", request.left(1), RequestReading::INCOMPLETE);
        // chopped(1) removes only the line end, so all but the last byte is right and the reader
        // has to wait.
        row("truncated before the line end", request.chopped(1), RequestReading::INCOMPLETE);
        row("another version", QByteArray::fromStdString(settings_request("1.3")),
            RequestReading::INVALID);
        row("an older version, shorter", QByteArray::fromStdString(settings_request("1")),
            RequestReading::INVALID);
        // "1.20" begins with "1.2", so comparing only the start of the version would let it
        // through.
        row("a version that starts like ours", QByteArray::fromStdString(settings_request("1.20")),
            RequestReading::INVALID);
        row("the reply sent back", QByteArray::fromStdString(settings_reply(VERSION)),
            RequestReading::INVALID);
        row("an unknown request", "korvel 1.2 quit\n", RequestReading::INVALID);
        row("garbage", "GET / HTTP/1.1\r\n", RequestReading::INVALID);
        // One wrong byte is refused at once, while the right first byte alone is INCOMPLETE: the
        // reader may not wait for a line end before judging.
        row("a garbled first byte", "x", RequestReading::INVALID);
        // The length is given because the constructor would otherwise stop at the NUL and leave 7
        // bytes instead of 8.
        row("a NUL byte inside", QByteArray("korvel \0", 8), RequestReading::INVALID);
        row("upper case", request.toUpper(), RequestReading::INVALID);
        row("carriage return line end", request.chopped(1) + "\r\n", RequestReading::INVALID);
        row("the request twice", request + request, RequestReading::INVALID);
        row("trailing bytes", request + "x", RequestReading::INVALID);
        row("oversized", QByteArray(int(SETTINGS_REQUEST_LIMIT) + 1, 'k'), RequestReading::INVALID);
    }

    void reading()
    {
        QFETCH(QByteArray, received);
        QFETCH(RequestReading, reading);
        // The view carries its own size, so the row with a NUL inside arrives whole.
        QCOMPARE(
            read_settings_request(std::string_view(received.constData(), received.size()), VERSION),
            reading);
    }

    void reply_of_this_version_only()
    {
        QVERIFY(is_settings_reply(settings_reply(VERSION), VERSION));
        QVERIFY(!is_settings_reply(settings_reply("1.3"), VERSION));
        // Without its first byte the reply no longer counts, so matching its tail is not enough.
        QVERIFY(!is_settings_reply(settings_reply(VERSION).substr(1), VERSION));
        QVERIFY(!is_settings_reply("", VERSION));
    }
};

QTEST_APPLESS_MAIN(TestSettingsRequest)
#include "test_settings_request.moc"
