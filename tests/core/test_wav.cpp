// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a WAV file into the samples the sound server plays, and refusing what is no clip.

#include "core/audio/wav.h"

#include <QTest>

namespace {

// The value is written little-endian, with byte k taking bits 8k to 8k+7. For example, 44100 =
// 0xAC44 gives 44 AC 00 00.
QByteArray U32(quint32 v) {
    QByteArray b;
    for (int k = 0; k < 4; ++k) b.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    return b;
}
// This keeps the low two bytes of the same little-endian form.
QByteArray U16(quint16 v) { return U32(v).left(2); }

// The size field records the body's unpadded length. The pad byte follows the body and is not
// counted.
QByteArray Blocco(const char* id, const QByteArray& corpo) {
    QByteArray b = QByteArray(id, 4) + U32(static_cast<quint32>(corpo.size())) + corpo;
    if (corpo.size() % 2) b.append('\0');  // chunks are padded to an even length
    return b;
}

// A "fmt " chunk; the block size is what the samples make unless given.
QByteArray Formato(quint16 codifica, quint16 canali, quint32 frequenza, quint16 bit, int blocco = -1) {
    // By default the block size is channels × bits / 8. For example, 2 × 24 / 8 = 6. The byte rate
    // is then frequency × block size.
    const quint16 b = blocco >= 0 ? quint16(blocco) : quint16(canali * bit / 8);
    return Blocco("fmt ", U16(codifica) + U16(canali) + U32(frequenza) + U32(frequenza * b) + U16(b) + U16(bit));
}

// The extensible header, whose subformat names the encoding.
QByteArray FormatoEsteso(quint16 codifica, quint16 canali, quint32 frequenza, quint16 bit) {
    // The header is tagged 0xFFFE, and the real encoding is written into the subformat field that
    // follows the extension fields.
    const quint16 b = quint16(canali * bit / 8);
    return Blocco("fmt ", U16(0xFFFE) + U16(canali) + U32(frequenza) + U32(frequenza * b) + U16(b) + U16(bit) +
                              U16(22) + U16(bit) + U32(3) + U16(codifica) +
                              QByteArray::fromHex("000000001000800000aa00389b71"));
}

// The RIFF size counts "WAVE" plus the chunks, so it is 4 + blocchi.size(). The eight bytes of
// "RIFF" and the size field itself are not counted.
QByteArray Riff(const QByteArray& blocchi) {
    return "RIFF" + U32(static_cast<quint32>(4 + blocchi.size())) + "WAVE" + blocchi;
}

}  // namespace

class TestWav : public QObject {
    Q_OBJECT
private slots:
    void clip_data();
    void clip();
    void nonClip_data();
    void nonClip();
};

// The same 12 data bytes are used in every row. Twelve divides by each frame size here (2, 2, 6, 4
// and 4 bytes), so every row holds whole frames.
void TestWav::clip_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ClipAudio::Campione>("campione");
    QTest::addColumn<int>("canali");
    QTest::addColumn<int>("frequenza");
    QTest::addColumn<QByteArray>("dati");
    const QByteArray sei = QByteArray::fromHex("0102030405060708090a0b0c");
    QTest::newRow("16-bit mono") << Riff(Formato(1, 1, 44100, 16) + Blocco("data", sei)) << ClipAudio::Campione::S16
                                 << 1 << 44100 << sei;
    QTest::newRow("8-bit stereo") << Riff(Formato(1, 2, 22050, 8) + Blocco("data", sei)) << ClipAudio::Campione::U8 << 2
                                  << 22050 << sei;
    QTest::newRow("24-bit stereo") << Riff(Formato(1, 2, 48000, 24) + Blocco("data", sei)) << ClipAudio::Campione::S24
                                   << 2 << 48000 << sei;
    QTest::newRow("32-bit float") << Riff(Formato(3, 1, 48000, 32) + Blocco("data", sei)) << ClipAudio::Campione::F32
                                  << 1 << 48000 << sei;
    QTest::newRow("extensible 16-bit") << Riff(FormatoEsteso(1, 2, 44100, 16) + Blocco("data", sei))
                                       << ClipAudio::Campione::S16 << 2 << 44100 << sei;
    // "INFOabc" is 7 bytes and "x" is 1 byte, so both get a pad byte. The reader must skip that
    // byte to find the next chunk, and it must pass over chunks before the format and between the
    // format and the data.
    QTest::newRow("other chunks around, one of odd length")
        << Riff(Blocco("LIST", "INFOabc") + Formato(1, 1, 44100, 16) + Blocco("fact", U32(6)) + Blocco("data", sei) +
                Blocco("cue ", "x"))
        << ClipAudio::Campione::S16 << 1 << 44100 << sei;
}

void TestWav::clip() {
    QFETCH(QByteArray, file);
    QFETCH(ClipAudio::Campione, campione);
    QFETCH(int, canali);
    QFETCH(int, frequenza);
    QFETCH(QByteArray, dati);
    const std::optional<ClipAudio> c = DecodificaWav(file);
    QVERIFY(c);
    QCOMPARE(c->campione, campione);
    QCOMPARE(c->canali, canali);
    QCOMPARE(c->frequenza, frequenza);
    QCOMPARE(c->dati, dati);
    // The frame count times the frame size must cover the data exactly, leaving no partial frame.
    QCOMPARE(c->frame() * c->byteFrame(), dati.size());
}

void TestWav::nonClip_data() {
    QTest::addColumn<QByteArray>("file");
    const QByteArray quattro = QByteArray::fromHex("01020304");
    const QByteArray intero = Riff(Formato(1, 1, 44100, 16) + Blocco("data", quattro));
    QTest::newRow("empty") << QByteArray();
    // Only the first four bytes change, so the rest of the file is a valid clip.
    QTest::newRow("not RIFF WAVE") << QByteArray("RIFX") + intero.mid(4);
    QTest::newRow("header only") << intero.left(12);
    // The file is one byte shorter than the data chunk declares.
    QTest::newRow("data cut short") << intero.left(intero.size() - 1);
    // The same chunks as a valid clip are used, but in this order the file is refused, so the
    // format must come before the data.
    QTest::newRow("data before the format") << Riff(Blocco("data", quattro) + Formato(1, 1, 44100, 16));
    QTest::newRow("no data") << Riff(Formato(1, 1, 44100, 16));
    QTest::newRow("no frames") << Riff(Formato(1, 1, 44100, 16) + Blocco("data", {}));
    // With 2 channels × 16 bits, a frame is 4 bytes, and only 3 bytes are given.
    QTest::newRow("half a frame") << Riff(Formato(1, 2, 44100, 16) + Blocco("data", quattro.left(3)));
    // A block size of 2 is declared where 2 channels × 16 bits make 4.
    QTest::newRow("block size askew") << Riff(Formato(1, 2, 44100, 16, 2) + Blocco("data", quattro));
    QTest::newRow("ADPCM") << Riff(Formato(2, 1, 44100, 4, 1) + Blocco("data", quattro));
    QTest::newRow("12-bit") << Riff(Formato(1, 1, 44100, 12, 2) + Blocco("data", quattro));
    QTest::newRow("64-bit float") << Riff(Formato(3, 1, 44100, 64) + Blocco("data", quattro + quattro));
    // The block size of 2 is given explicitly because 0 × 16 / 8 would be 0. The file is refused
    // for having no channels, not for a block mismatch.
    QTest::newRow("no channels") << Riff(Formato(1, 0, 44100, 16, 2) + Blocco("data", quattro));
    // Eighteen bytes make exactly one 9 × 2-byte frame, so only the channel count can be the cause
    // of refusal.
    QTest::newRow("nine channels") << Riff(Formato(1, 9, 44100, 16) + Blocco("data", QByteArray(18, '\0')));
    QTest::newRow("rate zero") << Riff(Formato(1, 1, 0, 16) + Blocco("data", quattro));
    // The chunk claims 0xFFFFFFF0 bytes but only 4 follow. The RIFF size is still computed from
    // the bytes actually present.
    QTest::newRow("a chunk longer than the file")
        << Riff(Formato(1, 1, 44100, 16) + "data" + U32(0xFFFFFFF0) + quattro);
}

void TestWav::nonClip() {
    QFETCH(QByteArray, file);
    QVERIFY(!DecodificaWav(file));
}

QTEST_MAIN(TestWav)
#include "test_wav.moc"
