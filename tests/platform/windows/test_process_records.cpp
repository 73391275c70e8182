// The walk over a SystemProcessInformation answer, on answers made up for
// each case (truncated ones, offsets past the end or looping back among
// them), then the running system's process list.

#include "platform/windows/ntdll.h"
#include "platform/windows/process_list.h"
#include "platform/windows/process_records.h"

#include <QtTest>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr ULONG RECORD = sizeof(nt::ProcessInformation);
// Each record's name follows it in this many bytes.
constexpr ULONG NAME_ROOM = 64;
constexpr ULONG STEP = RECORD + NAME_ROOM;

// A made-up answer: records one STEP apart, each named, the last one's
// offset 0, unless a case says otherwise.
struct Answer {
    std::vector<std::uint64_t> room;
    unsigned char* bytes() { return reinterpret_cast<unsigned char*>(room.data()); }
    nt::ProcessInformation* record(std::size_t index)
    {
        return reinterpret_cast<nt::ProcessInformation*>(bytes() + index * STEP);
    }
};

Answer answer_of(const QStringList& names)
{
    Answer answer;
    answer.room.assign(names.size() * STEP / sizeof(std::uint64_t), 0);
    for (int i = 0; i < names.size(); ++i) {
        nt::ProcessInformation* record = answer.record(std::size_t(i));
        record->next_offset = i + 1 < names.size() ? STEP : 0;
        record->process_id = reinterpret_cast<HANDLE>(std::uintptr_t(i == 0 ? 0 : 100 + i));
        auto* name = reinterpret_cast<wchar_t*>(reinterpret_cast<unsigned char*>(record) + RECORD);
        const std::wstring text = names[i].toStdWString();
        std::memcpy(name, text.data(), text.size() * sizeof(wchar_t));
        record->image_name = {USHORT(text.size() * sizeof(wchar_t)), USHORT(NAME_ROOM), name};
    }
    return answer;
}

QString names_of(const ProcessList& list)
{
    QStringList names;
    for (std::size_t i = 0; i < list.count; ++i)
        names << QString::fromStdString(list.processes[i].name);
    return names.join(' ');
}

const wchar_t OUTSIDE[] = L"outside.exe";

// What each case changes in the answer of an idle record and a.exe, b.exe,
// c.exe.
enum Change { NOTHING, FAR_OFFSET, BACK_INTO_ITSELF, WRAPPING, NAME_OUTSIDE, NAME_PAST_END };

} // namespace

class TestProcessRecords : public QObject {
    Q_OBJECT

private slots:
    void walk_data()
    {
        QTest::addColumn<int>("change");
        // Bytes taken off the answer's end.
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("names");
        QTest::newRow("whole") << int(NOTHING) << 0 << "a.exe b.exe c.exe";
        QTest::newRow("the last record cut short")
            << int(NOTHING) << int(NAME_ROOM + 8) << "a.exe b.exe";
        QTest::newRow("only the start of the first") << int(NOTHING) << int(4 * STEP - 16) << "";
        QTest::newRow("no answer") << int(NOTHING) << int(4 * STEP) << "";
        QTest::newRow("an offset past the end") << int(FAR_OFFSET) << 0 << "a.exe b.exe";
        QTest::newRow("an offset back into its own record")
            << int(BACK_INTO_ITSELF) << 0 << "a.exe b.exe";
        QTest::newRow("an offset that wraps in 32 bits") << int(WRAPPING) << 0 << "a.exe b.exe";
        QTest::newRow("a name outside the answer") << int(NAME_OUTSIDE) << 0 << "a.exe  c.exe";
        QTest::newRow("a name past the end") << int(NAME_PAST_END) << 0 << "a.exe b.exe ";
    }

    void walk()
    {
        QFETCH(int, change);
        QFETCH(int, cut);
        QFETCH(QString, names);
        Answer answer = answer_of({"System Idle Process", "a.exe", "b.exe", "c.exe"});
        switch (Change(change)) {
        case FAR_OFFSET:
            answer.record(2)->next_offset = 0x10000;
            break;
        case BACK_INTO_ITSELF:
            answer.record(2)->next_offset = 8;
            break;
        case WRAPPING:
            answer.record(2)->next_offset = 0xFFFFFFF0u;
            break;
        case NAME_OUTSIDE:
            answer.record(2)->image_name.text = OUTSIDE;
            break;
        case NAME_PAST_END:
            answer.record(3)->image_name.length = USHORT(NAME_ROOM + 2);
            break;
        case NOTHING:
            break;
        }
        ProcessList list;
        list.processes.resize(8);
        walk_process_records(answer.bytes(), 4 * STEP - std::size_t(cut), list);
        QCOMPARE(names_of(list), names);
    }

    void each_record_s_figures()
    {
        Answer answer = answer_of({"idle", "a.exe", "b.exe"});
        nt::ProcessInformation* a = answer.record(1);
        a->create_time.QuadPart = 1234;
        a->user_time.QuadPart = 300;
        a->kernel_time.QuadPart = 200;
        a->private_bytes.QuadPart = 4096;
        a->working_set_size = 9999;
        // Where the system keeps no private working set, the whole one.
        answer.record(2)->working_set_size = 8192;
        ProcessList list;
        walk_process_records(answer.bytes(), 3 * STEP, list);
        QCOMPARE(list.count, std::size_t{2});
        const ProcessRecord& first = list.processes[0];
        QCOMPARE(first.pid, std::uint64_t{101});
        QCOMPARE(first.start_time, std::uint64_t{1234});
        QCOMPARE(first.cpu_time, std::uint64_t{500});
        QCOMPARE(first.resident_bytes, std::uint64_t{4096});
        QCOMPARE(list.processes[1].resident_bytes, std::uint64_t{8192});
    }

    // The running system (under Wine, Wine's own processes, this test's
    // among them) in one call, with the machine's times.
    void running_system()
    {
        WindowsProcessList reader;
        const ProcessList& list = reader.read();
        QVERIFY(list.count > 0);
        QVERIFY(list.machine_time > 0);
        bool found_this = false;
        for (std::size_t i = 0; i < list.count; ++i)
            found_this = found_this || list.processes[i].name.find("win_process_records") == 0;
        QVERIFY(found_this);
    }
};

QTEST_GUILESS_MAIN(TestProcessRecords)
#include "test_process_records.moc"
