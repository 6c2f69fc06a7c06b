#pragma once

#include "core/Value.h"

#include <stdexcept>
#include <string>

namespace tarnhold::server {

/// One way for a request to be refused.
struct Refusal {
    int HttpStatus;
    const char* Name;
    int Code;
};

namespace refusals {
inline constexpr Refusal InvalidParams{400, "InvalidParams", 1000};
inline constexpr Refusal AccountNotFound{404, "AccountNotFound", 1001};
inline constexpr Refusal AccountAlreadyLinked{409, "AccountAlreadyLinked", 1011};
inline constexpr Refusal LinkedAccountAlreadyClaimed{409, "LinkedAccountAlreadyClaimed", 1012};
inline constexpr Refusal CouponCodeNotFound{404, "CouponCodeNotFound", 1016};
inline constexpr Refusal InvalidAuthCode{401, "InvalidAuthCode", 1026};
inline constexpr Refusal ItemNotFound{404, "ItemNotFound", 1047};
inline constexpr Refusal InvalidVirtualCurrency{400, "InvalidVirtualCurrency", 1051};
inline constexpr Refusal InsufficientFunds{400, "InsufficientFunds", 1059};
inline constexpr Refusal NotAuthorized{403, "NotAuthorized", 1089};
inline constexpr Refusal InternalServerError{500, "InternalServerError", 1110};
inline constexpr Refusal LinkedDeviceAlreadyClaimed{409, "LinkedDeviceAlreadyClaimed", 1118};
inline constexpr Refusal DeviceAlreadyLinked{409, "DeviceAlreadyLinked", 1119};
inline constexpr Refusal BodyTooLarge{413, "BodyTooLarge", 1146};
inline constexpr Refusal ExpiredAuthToken{401, "ExpiredAuthToken", 1153};
inline constexpr Refusal LinkedIdentifierAlreadyClaimed{409, "LinkedIdentifierAlreadyClaimed", 1184};
inline constexpr Refusal CouponAlreadyRedeemed{409, "CouponAlreadyRedeemed", 1226};
inline constexpr Refusal PurchaseDoesNotExist{404, "PurchaseDoesNotExist", 1287};
inline constexpr Refusal NotFound{404, "NotFound", 9000};
inline constexpr Refusal AlreadySettled{409, "AlreadySettled", 9001};
inline constexpr Refusal HeadersTooLarge{431, "HeadersTooLarge", 9002};
inline constexpr Refusal ServerBusy{503, "ServerBusy", 9003};
} // namespace refusals

/// Ends a request, and undoes what it has changed. The message goes to the client.
class ApiError final : public std::runtime_error {
public:
    ApiError(Refusal reason, const std::string& message) : runtime_error(message), Reason(reason) {}

    /// Inside a `catch`: what the client is told of the exception. Unreadable input is its own fault; anything
    /// unexpected is logged, and not described to it.
    static ApiError FromCurrentException();

    Refusal Reason;
    /// Further fields of the refusal, for the clients that know them; others read past them. Null for none.
    Value Details;
};

} // namespace tarnhold::server
