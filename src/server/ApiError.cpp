/*
 * Turns the exception being handled into a refusal by rethrowing it and letting the first matching
 * handler choose, which is why the general one stands last.
 */
#include "server/ApiError.h"

#include "core/Log.h"
#include "core/Value.h"

namespace tarnhold::server {

ApiError ApiError::FromCurrentException() {
    try {
        // Without an exception in flight, this would end the program.
        throw;
    } catch (const ApiError& error) {
        return error;
    } catch (const DataError& error) {
        return {refusals::InvalidParams, error.what()};
    } catch (const std::exception& error) {
        Log::Error("The server could not handle a request: {}", error.what());
        return {refusals::InternalServerError, "The server could not handle the request"};
    }
}

} // namespace tarnhold::server
