#pragma once

// The lines the game and its web view program exchange: fields separated by tabs, one line each. Used
// by both sides (the web view program links nothing of the runtime, hence header-only).

#include <string>
#include <vector>

namespace runtime::webview {

inline std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// Tabs and line ends would split a field.
inline bool fieldIsClean(const std::string& field) {
    return field.find_first_of("\t\r\n") == std::string::npos;
}

// The fields as one line, its end included; a tab or line end inside a field becomes a space.
inline std::string lineOf(const std::vector<std::string>& fields) {
    std::string line;
    for (const auto& field : fields) {
        std::string clean = field;
        for (char& c : clean)
            if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        line += (line.empty() ? "" : "\t") + clean;
    }
    return line + '\n';
}

} // namespace runtime::webview
