// The ZIP writer read back by Python's zipfile: names and order, deflate, CRCs, contents and the
// stored time.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "platform/zip/Zip.h"
#include "support/Command.h"

namespace {

// Binary mode keeps the bytes as they are where a text stream would translate line ends. The
// stream closes on return, so the script started later finds the complete file.
void writeBytes(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(Zip, ReadBackByPythonZipfile) {
    const std::string py = test::pythonWithOpenpyxl();
    if (py.empty()) GTEST_SKIP() << "python3 is not installed";
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();

    // A long entry that deflate shrinks a lot, one that it cannot shrink, an empty one and a name
    // beyond ASCII.
    std::string big;
    // The number runs from 0 to 96 and starts over, so the text repeats every 97 lines. The script
    // relies on this when it demands a compressed size below a tenth of the original.
    for (int i = 0; i < 20000; ++i) big += "line " + std::to_string(i % 97) + "\r\n";
    std::string noise;
    unsigned seed = 12345;
    for (int i = 0; i < 5000; ++i) {
        // Unsigned arithmetic wraps without undefined behaviour, and the fixed seed gives the same
        // bytes on each run. The top byte is taken because the low bits of such a generator repeat
        // after short cycles.
        seed = seed * 1103515245u + 12345u;
        noise += static_cast<char>(seed >> 24);
    }
    // An odd second shows the rounding of the DOS time: 31 / 2 stores 15, which reads back as 30.
    zip::Writer w(zip::DosTime::of(2019, 7, 4, 13, 45, 31));
    w.add("[Content_Types].xml", "<Types/>");
    w.add("xl/big.txt", big);
    w.add("noise.bin", noise);
    w.add("empty", "");
    w.add("caf\xC3\xA9.txt", "caf\xC3\xA9");
    const std::string archive = folder + "/a.zip";
    writeBytes(archive, w.bytes());
    writeBytes(folder + "/big.txt", std::vector<char>(big.begin(), big.end()));
    writeBytes(folder + "/noise.bin", std::vector<char>(noise.begin(), noise.end()));

    const std::string script = R"(
import sys, zipfile
folder = sys.argv[1]
with zipfile.ZipFile(folder + '/a.zip') as z:
    print(z.testzip())
    for i in z.infolist():
        print(i.filename, i.compress_type, i.file_size, i.date_time)
    print(z.read('[Content_Types].xml'))
    print(z.read('xl/big.txt') == open(folder + '/big.txt', 'rb').read())
    print(z.read('noise.bin') == open(folder + '/noise.bin', 'rb').read())
    print(z.getinfo('xl/big.txt').compress_size < z.getinfo('xl/big.txt').file_size // 10)
    print(z.read('caf\u00e9.txt').decode('utf-8'))
)";
    const std::string scriptPath = folder + "/check.py";
    writeBytes(scriptPath, std::vector<char>(script.begin(), script.end()));
    const test::CommandResult r = test::runCommand(py + " '" + scriptPath + "' '" + folder + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string when = " (2019, 7, 4, 13, 45, 30)\n";  // two-second steps
    // Method 8 is deflate, expected even for the empty entry and the noise. The last entry has 5
    // bytes for 4 characters, since its accented letter takes two in UTF-8.
    EXPECT_EQ(r.out, "None\n"
                     "[Content_Types].xml 8 8" + when +
                     "xl/big.txt 8 " + std::to_string(big.size()) + when +
                     "noise.bin 8 5000" + when +
                     "empty 8 0" + when +
                     "caf\xC3\xA9.txt 8 5" + when +
                     "b'<Types/>'\nTrue\nTrue\nTrue\ncaf\xC3\xA9\n");
}

}  // namespace
