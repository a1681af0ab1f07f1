#pragma once
// The dBase IV multiple-index (.mdx) file of a table: a header with a tag table, and per tag a tag
// header and a B-tree of 1024-byte blocks (leaf entries: record number and key; branch entries:
// child block and the greatest key below it, plus the rightmost child after the last entry).
// Addresses count 512-byte pages, as dBase does.

#include <cstdint>
#include <string>
#include <vector>

namespace dbf::mdx {

struct TagIn {
    std::string name;        // up to 10 characters
    std::string expression;
    char keyType = 'C';      // 'C', 'N', 'D'
    int keyLength = 0;       // bytes of a key in the file
    bool fieldKey = false;   // the expression is one field name
    // Keys in order: keyLength bytes each, and their 1-based record numbers.
    const char* keys = nullptr;
    const std::uint32_t* recNos = nullptr;
    std::size_t count = 0;
};

// Builds the whole file. `dbfName`: the data file's name without folder and extension.
std::vector<char> build(const std::string& dbfName, const std::vector<TagIn>& tags);

struct TagOut {
    std::string name;
    std::string expression;
    char keyType = 'C';
    int keyLength = 0;
    std::vector<char> keys;            // keyLength bytes each, in file order
    std::vector<std::uint32_t> recNos;
    bool treeRead = false;             // false when only the definition could be read
};

// Reads every tag: its definition, and (when `withKeys`) its entries in key order. Returns false
// with a reason when the file is not a readable .mdx, and with `withKeys` also when a tag's key tree
// is broken. Without `withKeys` the trees are not visited: the tags come back with treeRead false.
bool read(const std::vector<char>& file, bool withKeys, std::vector<TagOut>& tags, std::string& why);

}  // namespace dbf::mdx
