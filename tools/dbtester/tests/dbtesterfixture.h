#pragma once

// The small structure of the tester's tests and the service's form of a structure.
#include "dbschema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <iterator>

namespace DbTesterFixture {

// A small structure with every kind the tester knows.
inline const char *const kFixture[] = {
    "CREATE TABLE vars (name VARCHAR(64) NOT NULL, value BLOB NULL, PRIMARY KEY (name)) ENGINE=InnoDB",
    "INSERT INTO vars (name, value) VALUES ('ver_db', '22.03.21')",
    "CREATE TABLE parent (id INT(11) NOT NULL AUTO_INCREMENT, code VARCHAR(20) NOT NULL DEFAULT 'it''s', "
    "  note VARCHAR(50) NULL DEFAULT NULL COMMENT 'the ''note''', amount DECIMAL(8,2) NOT NULL DEFAULT 0.00, "
    "  created TIMESTAMP NOT NULL DEFAULT current_timestamp() ON UPDATE current_timestamp(), "
    "  day DATE NULL DEFAULT curdate(), PRIMARY KEY (id), UNIQUE KEY uq_code (code), KEY ix_note_day (note, day)) "
    "  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci COMMENT='parents'",
    "CREATE TABLE child (id INT(11) NOT NULL, pid INT(11) NULL, label VARCHAR(10) COLLATE utf8mb4_bin NOT NULL, "
    "  PRIMARY KEY (id), KEY fk_child_parent (pid), "
    "  CONSTRAINT fk_child_parent FOREIGN KEY (pid) REFERENCES parent (id) ON DELETE CASCADE ON UPDATE NO ACTION) "
    "  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci",
    "CREATE FUNCTION twice(x INT) RETURNS int(11) DETERMINISTIC RETURN x * 2",
    "CREATE PROCEDURE touch_parent(IN pid INT, OUT n INT) SQL SECURITY INVOKER BEGIN\n"
    "  UPDATE parent SET note = 'x' WHERE id = pid;\n  SET n = ROW_COUNT();\nEND",
    "CREATE TRIGGER child_bi BEFORE INSERT ON child FOR EACH ROW SET NEW.label = UPPER(NEW.label)",
};

inline QJsonObject toJson(const DbSchema &s)
{
    QJsonArray tables, columns, keys, routines, parameters, triggers;
    for (const DbTable &t : s.tables)
        tables.append(QJsonObject{{"name", t.name}, {"engine", t.engine}, {"collation", t.collation},
                                  {"table_comment", t.table_comment}, {"version", double(t.version)}});
    for (const DbColumn &c : s.columns) {
        QJsonObject o{{"table_name", c.table_name}, {"column_name", c.column_name}, {"ordinal", double(c.ordinal)},
                      {"is_nullable", c.is_nullable ? "YES" : "NO"}, {"collation", c.collation},
                      {"column_type", c.column_type}, {"column_key", c.column_key}, {"extra", c.extra},
                      {"column_comment", c.column_comment}};
        o.insert("column_default", c.column_default.isEmpty() ? QJsonValue(QString()) : QJsonValue(c.column_default));
        columns.append(o);
    }
    for (const DbKey &k : s.keys)
        keys.append(QJsonObject{{"constraint_name", k.constraint_name}, {"table_name", k.table_name},
                                {"column_name", k.column_name}, {"ordinal", double(k.ordinal)},
                                {"position", double(k.position)}, {"ref_table", k.ref_table}, {"ref_column", k.ref_column},
                                {"update_rule", k.update_rule}, {"delete_rule", k.delete_rule}});
    for (const DbRoutine &r : s.routines) {
        routines.append(QJsonObject{{"name", r.name}, {"type", r.type}, {"identifier", r.identifier},
                                    {"definition", r.definition}});
        for (const DbParameter &p : r.parameters)
            parameters.append(QJsonObject{{"name", p.name}, {"specific", p.specific}, {"ordinal", double(p.ordinal)},
                                          {"mode", p.mode}, {"identifier", p.identifier}, {"type", p.type},
                                          {"collation", p.collation}});
    }
    for (const DbTrigger &t : s.triggers)
        triggers.append(QJsonObject{{"name", t.name}, {"manipulation", t.manipulation}, {"table", t.table},
                                    {"timing", t.timing}, {"statement", t.statement}});
    return QJsonObject{{"tables", tables}, {"columns", columns}, {"keys", keys},
                       {"routines", routines}, {"parameters", parameters}, {"triggers", triggers}};
}

inline QByteArray envelope(const QJsonObject &data)
{
    return QJsonDocument(QJsonObject{{"err", 0}, {"ver", "1"}, {"overallResult", 1}, {"data", data}}).toJson();
}
} // namespace DbTesterFixture
