/*
 * Hands out the schema-upgrade statements for one engine as a filled UpgradeTexts. SQL Server gets
 * bracketed T-SQL, including the ERRORLOG table and the column widenings of LOKATIE. SQLite and
 * PostgreSQL share one set of ADD COLUMN statements. Oracle and an unknown engine get every field
 * empty, which the struct defines as nothing to run.
 */
#include "store/UpgradeTexts.h"

namespace zod {

UpgradeTexts upgradeTexts(Engine engine)
{
    UpgradeTexts t;
    switch (engine) {
    case Engine::SqlServer:
        // SQL Server's ADD takes no COLUMN keyword; the new column allows null.
        t.addComport = QStringLiteral("Alter Table Lokatie Add Comport Varchar(1) null");
        t.addProfiel = QStringLiteral("Alter Table Sys_MenuItems Add Profiel Varchar(10) null");
        t.indexProfiel = QStringLiteral("CREATE INDEX JOidx ON Sys_MenuItems (Profiel)");
        // Two statements in order: the table is created first, then the ALTER adds a default of 0
        // for PRIORITY and the clustered primary key on ID. WITH NOCHECK skips checking rows
        // already there.
        t.createErrorLog = {QStringLiteral("CREATE TABLE [ERRORLOG] ([ID] [int] NOT NULL, [DATETIME] [datetime] NULL , "
                                           "[PRIORITY] [int] NULL ,[DESCRIPTION] [varchar](255) NULL) ON [PRIMARY]"),
                            QStringLiteral("ALTER TABLE [ERRORLOG] WITH NOCHECK ADD CONSTRAINT [DF_ERRORLOG_PRIORITY] "
                                           "DEFAULT (0) FOR [PRIORITY], CONSTRAINT [PK_ERRORLOG] PRIMARY KEY  "
                                           "CLUSTERED ([ID])  ON [PRIMARY]")};
        // ALTER COLUMN changes a column's type in place, so each widened LOKATIE column needs its
        // own statement.
        t.widenLocation = {QStringLiteral("Alter Table LOKATIE ALTER COLUMN AANTALSENSORSETS VARCHAR(3)"),
                           QStringLiteral("Alter Table LOKATIE ALTER COLUMN  ANALYSESENSORS VARCHAR(512)"),
                           QStringLiteral("Alter Table LOKATIE ALTER COLUMN CODE VARCHAR(10)"),
                           QStringLiteral("Alter Table LOKATIE ALTER COLUMN FILE_EXT VARCHAR(10)"),
                           QStringLiteral("Alter Table LOKATIE ALTER COLUMN LOKATIE_IN_FILE VARCHAR(100)"),
                           QStringLiteral("Alter Table LOKATIE ALTER COLUMN PLAATS_IN_FILE VARCHAR(100)")};
        t.addTimeOffset = QStringLiteral("Alter Table LOKATIE ADD TIMEOFFSET INT");
        t.addLogo = QStringLiteral("Alter Table LOKATIE ADD LOGO TEXT");
        t.addBackupFolder = QStringLiteral("Alter Table LOKATIE ADD BACKUPFOLDER VARCHAR(100)");
        t.addMinGrens = QStringLiteral("Alter Table LOKATIE Add MINGRENS VARCHAR(10)");
        break;
    case Engine::SQLite:
    case Engine::PostgreSQL:
        // Nothing to widen: SQLite types do not limit lengths, and every PostgreSQL database was
        // created with the wide columns (its views would refuse a type change anyway).
        t.addComport = QStringLiteral("ALTER TABLE Lokatie ADD COLUMN Comport VARCHAR(1)");
        // Both engines take the same texts; createErrorLog and widenLocation stay empty for them.
        t.addProfiel = QStringLiteral("ALTER TABLE Sys_MenuItems ADD COLUMN Profiel VARCHAR(10)");
        t.indexProfiel = QStringLiteral("CREATE INDEX JOidx ON Sys_MenuItems (Profiel)");
        t.addTimeOffset = QStringLiteral("ALTER TABLE LOKATIE ADD COLUMN TIMEOFFSET INTEGER");
        t.addLogo = QStringLiteral("ALTER TABLE LOKATIE ADD COLUMN LOGO TEXT");
        t.addBackupFolder = QStringLiteral("ALTER TABLE LOKATIE ADD COLUMN BACKUPFOLDER VARCHAR(100)");
        t.addMinGrens = QStringLiteral("ALTER TABLE LOKATIE ADD COLUMN MINGRENS VARCHAR(10)");
        break;
    case Engine::Oracle:
    // Oracle shares the all-empty result of an unknown engine.
    case Engine::Unknown:
        break;
    }
    return t;
}

} // namespace zod
