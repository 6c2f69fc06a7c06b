#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarnhold {

/// An art file taken apart, so that each of its symbols can be drawn without parsing the rest.
class SvgSheet final {
public:
    using Attributes = std::map<std::string, std::string, std::less<>>;

    /// A `<symbol>`, or the whole file if it has none.
    struct Symbol {
        std::string Id; ///< Empty for a whole file.
        int Line = 1;
        float Width = 0, Height = 0;
        Attributes Own;
    };

    /// `file` names the sheet in messages. Throws DataError for broken markup or a symbol without a viewBox.
    SvgSheet(std::string file, std::string text);

    const std::string& File() const { return _file; }
    const std::vector<Symbol>& Symbols() const { return _symbols; }

    /// The numbers in an attribute of the symbol, or else of the root. Empty if neither has it; throws DataError if
    /// there are not `count` of them.
    std::vector<float> Numbers(const Symbol& symbol, std::string_view attribute, size_t count) const;

    /// A self-contained SVG with the symbol, only what it refers to, and its variables filled in.
    /// Throws DataError for an unknown variable or reference.
    std::string Document(const Symbol& symbol) const;

private:
    /// A child of the root or of `<defs>`: the unit in which markup is copied into a document.
    struct Piece {
        size_t Begin = 0, End = 0;
        std::vector<std::string> References;
    };

    void TakeApart();
    void AddSymbol(std::string id, Attributes attributes, size_t offset);
    std::string PiecesNeededBy(const Symbol& symbol) const;
    std::string FillVariables(std::string_view markup, const Symbol& symbol) const;
    int LineAt(size_t offset) const;

    std::string _file;
    std::string _text;
    Attributes _root;
    /// What lies between the root's tags.
    size_t _contentBegin = 0, _contentEnd = 0;
    std::vector<Symbol> _symbols;
    std::vector<Piece> _pieces;
    std::vector<size_t> _styleSheets;
    std::unordered_map<std::string, size_t> _pieceOfId;
};

} // namespace tarnhold
