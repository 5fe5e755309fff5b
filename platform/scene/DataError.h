/*
 * Carries the parts of a data problem separately for code that handles it, and joined into one
 * line as the exception's what() text.
 */
#pragma once
// A problem in the game's data: names the file, the object path and the field.
#include <stdexcept>
#include <string>

namespace platform {

class DataError : public std::runtime_error {
public:
    // The base class is initialised before the members, so Compose reads the parameters before
    // they are moved from.
    DataError(std::string file, std::string objectPath, std::string field, std::string message)
        : std::runtime_error(Compose(file, objectPath, field, message)),
          file(std::move(file)), objectPath(std::move(objectPath)), field(std::move(field)),
          message(std::move(message)) {}
    explicit DataError(std::string message) : DataError("", "", "", std::move(message)) {}

    std::string file, objectPath, field, message;

private:
    static std::string Compose(const std::string& file, const std::string& path, const std::string& field,
                               const std::string& message) {
        // Empty parts are left out: with only a message "bad value" the text is "data: bad value".
        std::string s = file.empty() ? std::string("data") : file;
        if (!path.empty()) s += ": object \"" + path + "\"";
        if (!field.empty()) s += ": field \"" + field + "\"";
        return s + ": " + message;
    }
};

}  // namespace platform
