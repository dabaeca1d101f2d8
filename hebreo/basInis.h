// The settings file DATOS/INFO/ORM.INI and any other profile file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

std::string gsLeerIniPrivado(const std::string& sSeccion, const std::string& sClave, const std::string& sFichero);
int32_t glEscribirIniPrivado(const std::string& sSeccion, const std::string& sClave, const std::string& sValor,
                             const std::string& sFichero);
// The value from the settings file; when it is empty and a default is given, the default.
std::string gsLeerIniLocal(const std::string& sSeccion, const std::string& sClave,
                           std::optional<std::string> vDefecto = std::nullopt);
int16_t gnEscribirIniLocal(const std::string& sSeccion, const std::string& sClave, const std::string& sValor);
// Path of the settings file.
std::string gsRutaIniLocal();
