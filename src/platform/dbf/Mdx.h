#pragma once
// The dBase IV multiple-index (.mdx) file of a table: a header with a tag table, and per tag a tag
// header and a B-tree of 1024-byte blocks (leaf entries: record number and key; branch entries:
// child block and the greatest key below it, plus the rightmost child after the last entry).
// Addresses count 512-byte pages, as dBase does.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dbf/File.h"
#include "platform/dbf/Keys.h"

namespace dbf::mdx {

struct TagIn {
    std::string name;        // up to 10 characters
    std::string expression;
    char keyType = 'C';      // 'C', 'N', 'D'
    int keyLength = 0;       // bytes of a key in the file
    bool fieldKey = false;   // the expression is one field name
    // The entries in key order, one at each call: `next(key)` puts the next key (keyLength bytes,
    // the file's form) into `key` and gives its 1-based record number. Asked `count` times.
    std::function<std::uint32_t(char* key)> next;
    std::size_t count = 0;
};

// Hands on the file's bytes in order.
using Out = std::function<void(const char* bytes, std::size_t size)>;
// Builds the whole file block after block, in file order, so that it can go to the disk as it is
// made. `dbfName`: the data file's name without folder and extension.
void write(const std::string& dbfName, const std::vector<TagIn>& tags, const Out& out);
// The same file in memory.
std::vector<char> build(const std::string& dbfName, const std::vector<TagIn>& tags);

struct TagOut {
    std::string name;
    std::string expression;
    char keyType = 'C';
    int keyLength = 0;
    std::vector<char> keys;            // keyLength bytes each, in file order
    std::vector<std::uint32_t> recNos;
    bool treeRead = false;             // false when only the definition could be read
    std::uint32_t headerPage = 0;      // where the tag's header lies
    // Every branch key is the greatest key below it and no block is empty, as this engine keeps
    // its trees (read with the entries).
    bool shapeKept = false;
};

// Reads every tag: its definition, and (when `withKeys`) its entries in key order. Returns false
// with a reason when the file is not a readable .mdx, and with `withKeys` also when a tag's key tree
// is broken. Without `withKeys` the trees are not visited: the tags come back with treeRead false.
bool read(const std::vector<char>& file, bool withKeys, std::vector<TagOut>& tags, std::string& why);
// Reads the tags' definitions (no entries) from the open file; false with a reason as read().
bool readDefinitions(io::File& file, std::vector<TagOut>& tags, std::string& why);

// The entries of one tag of an open index file in key order, read straight from the blocks of its
// tree (each block once; leaves that lie one after another in the file, as a tree written bottom-up
// lays them, through a window of many blocks at a time). Throws Error(IndexDamaged) at a block
// that cannot be part of the tree: a page outside the file or met twice, more keys than fit, a tree
// too deep.
class TagEntries {
public:
    // `headerPage`: the tag's header; `block`: the file's block size in bytes.
    TagEntries(io::File& file, std::uint32_t headerPage, std::size_t block);
    int keyLength() const { return keyLength_; }
    // The next entry's record number and its key in the file's form (valid until the next call);
    // false past the last entry.
    bool next(std::uint32_t& rec, const char*& key);

private:
    const char* blockAt(std::uint32_t page, bool ahead);
    [[noreturn]] void damaged(const std::string& why) const;

    struct Branch {
        std::vector<char> bytes;
        std::size_t keys = 0;
        std::size_t nextChild = 0;  // children visited so far
    };
    io::File& file_;
    std::uint64_t size_ = 0;
    std::size_t block_ = 0;
    std::size_t item_ = 0;
    int keyLength_ = 0;
    std::vector<char> window_;
    std::uint64_t windowAt_ = 0;
    std::size_t windowLength_ = 0;
    std::uint64_t followingAt_ = 0;  // where the block after the last leaf lies
    std::vector<char> single_;
    std::vector<std::uint64_t> seen_;  // pages met, a bit each
    std::vector<Branch> path_;         // the branches down to the current leaf
    std::size_t leafDepth_ = 0;        // depth of the first leaf met (0: none met yet)
    const char* leaf_ = nullptr;
    std::size_t leafKeys_ = 0;
    std::size_t leafAt_ = 0;
};

}  // namespace dbf::mdx

// ---------------------------------------------------------------------------------------------
// The index read and changed a block at a time.

namespace dbf::mdx {

// The mark of a clean close, kept in the reserved part of the index header (bytes 48 on, which
// dBase IV and the other readers leave alone). It names the data file as it was when the table was
// closed: its size, its time of last change and its record counts. While a program changes the
// table the mark is wiped, so a program that stops, a change by another program or a data file
// copied in leaves the index without a matching mark, and the index is checked against the records.
struct Stamp {
    std::uint64_t dbfSize = 0;
    std::int64_t dbfTime = 0;     // nanoseconds
    std::uint32_t count = 0;
    std::uint32_t deleted = 0;
    bool operator==(const Stamp&) const = default;
};
constexpr std::size_t kStampAt = 48;
constexpr std::size_t kStampSize = 40;
void putStamp(char* header, const Stamp& s);  // `header`: the file's first 544 bytes (or more)
void clearStamp(char* header);
std::optional<Stamp> getStamp(const char* header);

// The blocks of one open .mdx: in its file (each change written at once) or, for an index built
// in memory and not yet written, in an image of the whole file.
class Pages {
public:
    void useFile(io::File file);
    void useImage(std::vector<char> image);
    bool inFile() const { return file_.isOpen(); }
    io::File& file() { return file_; }
    const std::vector<char>& image() const { return image_; }
    bool imageChanged() const { return imageChanged_; }
    void setImageChanged(bool c) { imageChanged_ = c; }
    std::size_t block() const { return block_; }
    std::uint32_t pageCount() const { return pages_; }
    void read(std::uint64_t offset, char* dst, std::size_t size);
    void write(std::uint64_t offset, const char* src, std::size_t size);
    // Called before each write into the file; throwing stands for a failed write.
    void setWriteHook(std::function<void(std::uint64_t offset, std::size_t size)> hook) { hook_ = std::move(hook); }
    // A new block at the end of the file; its page number.
    std::uint32_t allocate();
    // Writes the header's page count when blocks were added.
    void flushHeader();
    void release();

private:
    io::File file_;
    std::function<void(std::uint64_t, std::size_t)> hook_;
    std::vector<char> image_;
    bool imageChanged_ = false;
    std::size_t block_ = 1024;
    std::uint32_t pages_ = 0;
    bool pagesChanged_ = false;
};

// A block of a tag's tree, its keys in the in-memory form.
struct Node {
    bool leaf = true;
    std::vector<std::uint32_t> refs;  // leaf: record numbers (1-based); branch: child pages, one more than keys
    std::vector<char> keys;           // expr.length bytes each
    bool dirty = false;               // changed and not yet written
};

// One tag's B-tree, read a block at a time through a bounded cache of blocks, changed in place.
class Tree {
public:
    struct Step {
        std::uint32_t page;
        int index;
    };
    using Path = std::vector<Step>;  // root to leaf; the leaf's index is an entry

    // Reads the tag's header at `headerPage`; throws Error(IndexDamaged) naming `path` when it
    // cannot be used with this key expression.
    Tree(Pages& pages, const keys::Expr& expr, std::uint32_t headerPage, const std::string& path);

    bool first(Path& p);
    bool last(Path& p);
    bool next(Path& p);
    bool prior(Path& p);
    // The first entry not before (key[0..len), rec); rec 0 stands before every record of the key.
    // False when every entry is before it.
    bool seek(const char* key, std::size_t len, std::uint32_t rec, Path& p);
    std::uint32_t recAt(const Path& p);
    // The entry's key (valid until the next call on the tree).
    const char* keyAt(const Path& p);

    void insert(const char* key, std::uint32_t rec);
    // Removes the entry; false when the tree does not hold it.
    bool remove(const char* key, std::uint32_t rec);
    // Writes the changed blocks (and the root when it moved); they stay to be written when it fails.
    void flush();
    bool changed() const { return !dirty_.empty() || rootChanged_; }

private:
    const Node& node(std::uint32_t page);
    Node& mutableNode(std::uint32_t page);
    std::uint32_t newNode(Node n);
    void descend(const char* key, std::size_t len, std::uint32_t rec, Path& p);
    bool settle(Path& p, bool forward);
    std::uint32_t lastRecOf(std::uint32_t page);
    int compare(const char* a, const char* b, std::size_t len) const;
    void fixSeparators(const Path& p, std::size_t leafLevel);
    void split(Path& p, std::size_t level);
    [[noreturn]] void damaged(const std::string& why) const;

    Pages& pages_;
    keys::Expr expr_;
    std::string path_;
    std::uint32_t headerPage_;
    std::uint32_t root_ = 0;
    bool rootChanged_ = false;
    std::size_t item_ = 0;
    std::size_t capacity_ = 0;
    std::size_t len_ = 0;
    std::unordered_map<std::uint32_t, std::unique_ptr<Node>> cache_;
    std::vector<std::uint32_t> ring_;  // cached pages in the order they came in
    std::size_t hand_ = 0;
    std::vector<std::uint32_t> dirty_;
};

}  // namespace dbf::mdx
