#include "Cipher.h"

#include "TestMain.h"

#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QTemporaryFile>

namespace {

const QString keyText = QStringLiteral("-----BEGIN RSA PRIVATE KEY-----\nMIIEpAIBAAKCAQEA\n-----END RSA PRIVATE KEY-----\n");

} // namespace

class CipherTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void outputHasTheTextFormAndDeciphersWithOpenSsl();
    void malformedInputGivesEmptyText_data();
    void malformedInputGivesEmptyText();
    void wrongKeyGivesEmptyText();
    void textStopsAtNulCharacter();
    void eachObjectHasItsOwnVector();
    void hmacSha1MatchesRfc2202_data();
    void hmacSha1MatchesRfc2202();
    void hmacSha1MatchesStandardHmacForAsciiKeys_data();
    void hmacSha1MatchesStandardHmacForAsciiKeys();
};

void CipherTest::roundTrip_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("empty") << QString();
    QTest::newRow("one block exactly") << QStringLiteral("0123456789abcdef");
    QTest::newRow("non-ASCII") << QStringLiteral("Grüße, 会議室 — žluťoučký 🎉");
    QTest::newRow("10 KB") << QString(10 * 1024, QLatin1Char('x')).replace(7, 5, QStringLiteral("ÄÖÜ\n\t"));
}

void CipherTest::roundTrip()
{
    QFETCH(QString, plain);
    const QString enciphered = Cipher().encryptWithKey(plain, keyText);
    QVERIFY(!enciphered.isEmpty());
    QCOMPARE(Cipher().decryptWithKey(enciphered, keyText), plain);
}

void CipherTest::outputHasTheTextFormAndDeciphersWithOpenSsl()
{
    const QString plain = QStringLiteral("config text with ümlauts, exactly what openssl sees");
    const QString enciphered = Cipher().encryptWithKey(plain, keyText);
    const QStringList pieces = enciphered.split(QLatin1Char(' '));
    QCOMPARE(pieces.size(), 2);
    QCOMPARE(pieces.at(0).size(), 24);
    const QByteArray iv = QByteArray::fromBase64(pieces.at(0).toLatin1());
    const QByteArray cipherText = QByteArray::fromBase64(pieces.at(1).toLatin1());
    QCOMPARE(iv.size(), 16);
    // PKCS#7: rounded up to the next block, a whole block more when already aligned.
    QCOMPARE(cipherText.size(), (plain.toUtf8().size() / 16 + 1) * 16);

    QTemporaryFile input;
    QVERIFY(input.open());
    input.write(cipherText);
    input.close();
    const QByteArray key = QCryptographicHash::hash(keyText.toUtf8(), QCryptographicHash::Sha256).toHex();
    QProcess openssl;
    openssl.start(QStringLiteral(OPENSSL_EXECUTABLE),
                  {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-256-cbc"), QStringLiteral("-K"),
                   QString::fromLatin1(key), QStringLiteral("-iv"), QString::fromLatin1(iv.toHex()),
                   QStringLiteral("-in"), input.fileName()});
    QVERIFY(openssl.waitForFinished(10000));
    QCOMPARE(openssl.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(openssl.readAllStandardOutput()), plain);
}

void CipherTest::malformedInputGivesEmptyText_data()
{
    const QString good = Cipher().encryptWithKey(QStringLiteral("a secret value that fills three blocks."), keyText);
    const QStringList pieces = good.split(QLatin1Char(' '));
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no blank") << pieces.join(QString()) << QString();
    QTest::newRow("three pieces") << good + QStringLiteral(" AAAA") << QString();
    QTest::newRow("short vector") << QStringLiteral("AAAAAAAA ") + pieces.at(1) << QString();
    QTest::newRow("ciphertext not whole blocks") << pieces.at(0) + QStringLiteral(" AAAA") << QString();
    QTest::newRow("ciphertext cut short")
        << pieces.at(0) + QLatin1Char(' ')
               + QString::fromLatin1(QByteArray::fromBase64(pieces.at(1).toLatin1()).left(16).toBase64())
        << QString();
    QTest::newRow("not Base64 at all") << QStringLiteral("%%%% ####") << QString();
    QTest::newRow("two blanks still decipher") << pieces.at(0) + QStringLiteral("  ") + pieces.at(1)
                                               << QStringLiteral("a secret value that fills three blocks.");
}

void CipherTest::malformedInputGivesEmptyText()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(Cipher().decryptWithKey(input, keyText), expected);
}

void CipherTest::wrongKeyGivesEmptyText()
{
    const QString enciphered = Cipher().encryptWithKey(QStringLiteral("value"), keyText);
    QCOMPARE(Cipher().decryptWithKey(enciphered, QStringLiteral("another key")), QString());
    // "value" under keyText with a vector for which "another key" happens to
    // pass the padding check; what it deciphers to is not text.
    const QString chancePadding = QStringLiteral("T2hLZkfucDtYqy1BvtYc0w== hbRVMFqCOQ9/wynqKvhh0g==");
    QCOMPARE(Cipher().decryptWithKey(chancePadding, keyText), QStringLiteral("value"));
    QCOMPARE(Cipher().decryptWithKey(chancePadding, QStringLiteral("another key")), QString());
}

void CipherTest::textStopsAtNulCharacter()
{
    const QString plain = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
    QCOMPARE(Cipher().decryptWithKey(Cipher().encryptWithKey(plain, keyText), keyText), QStringLiteral("before"));
}

void CipherTest::eachObjectHasItsOwnVector()
{
    Cipher cipher;
    const QString first = cipher.encryptWithKey(QStringLiteral("same"), keyText);
    QCOMPARE(cipher.encryptWithKey(QStringLiteral("same"), keyText), first);
    QVERIFY(Cipher().encryptWithKey(QStringLiteral("same"), keyText) != first);
}

void CipherTest::hmacSha1MatchesRfc2202_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("digestHex");
    QTest::newRow("test case 1") << QString::fromLatin1(QByteArray(20, '\x0b')) << QStringLiteral("Hi There")
                                 << QByteArray("b617318655057264e28bc0b6fb378c8ef146be00");
    QTest::newRow("test case 2") << QStringLiteral("Jefe") << QStringLiteral("what do ya want for nothing?")
                                 << QByteArray("effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

void CipherTest::hmacSha1MatchesRfc2202()
{
    QFETCH(QString, key);
    QFETCH(QString, message);
    QFETCH(QByteArray, digestHex);
    const QString signature = Cipher().hmacSha1WithKey(message, key);
    QCOMPARE(signature.size(), 28);
    QCOMPARE(QByteArray::fromBase64(signature.toLatin1()).toHex(), digestHex);
}

void CipherTest::hmacSha1MatchesStandardHmacForAsciiKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("empty key") << QString();
    QTest::newRow("GUID key") << QStringLiteral("0F8E2A1C-5B3D-4E6F-9A7B-1C2D3E4F5A6B");
    QTest::newRow("64 characters") << QString(64, QLatin1Char('k'));
    QTest::newRow("65 characters, hashed first") << QString(65, QLatin1Char('k'));
    QTest::newRow("131 characters, hashed first") << QString(131, QLatin1Char('z'));
}

void CipherTest::hmacSha1MatchesStandardHmacForAsciiKeys()
{
    QFETCH(QString, key);
    const QString message = QStringLiteral("abcdefghijklmnopqrst");
    const QByteArray expected =
        QMessageAuthenticationCode::hash(message.toUtf8(), key.toLatin1(), QCryptographicHash::Sha1).toBase64();
    QCOMPARE(Cipher().hmacSha1WithKey(message, key).toLatin1(), expected);
}

CASTWELL_TEST_MAIN(CipherTest)
#include "CipherTest.moc"
