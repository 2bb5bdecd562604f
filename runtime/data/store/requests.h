#pragma once

#include "runtime/data/store/properties.h"

#include <vector>

/// The small languages of `describe` and `modify`. Bad syntax throws `RuntimeError`.
namespace velquist::data {

struct EvaluateRequest {
    std::string expression;
    int row = 0;
};

/// Reads "Evaluate('expression', row)"; nothing if the request is a property path instead.
std::optional<EvaluateRequest> parse_evaluate(std::string_view request);

struct Assignment {
    std::string path; ///< in normal form
    Setting setting;
};

/// Reads "path=value path='value' path='value~texpression'".
std::vector<Assignment> parse_assignments(std::string_view assignments);

} // namespace velquist::data
