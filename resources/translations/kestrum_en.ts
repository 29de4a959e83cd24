<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>DialogModifyPanel</name>
    <message>
        <source>Modify IP address</source>
        <translation>Modify IP address</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Kestrum - manager for ZKTeco Panelo-x00 controlers (ver. 2020.3)</source>
        <translation>Kestrum - manager for ZKTeco Panelo-x00 controllers (ver. 2020.3)</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>TCP Port:</source>
        <translation>TCP Port:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>communication password</source>
        <translation>communication password</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Search the Access control Pannel(s) in LAN</source>
        <translation>Search the Access control Pannel(s) in LAN</translation>
    </message>
    <message>
        <source>Search and Modify IP</source>
        <translation>Search and Modify IP</translation>
    </message>
    <message>
        <source>Use network interface:</source>
        <translation>Use network interface:</translation>
    </message>
    <message>
        <source>&lt;all&gt; (broadcast: 255.255.255.255)</source>
        <translation>&lt;all&gt; (broadcast: 255.255.255.255)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Lock driver time length</source>
        <translation>Lock driver time length</translation>
    </message>
    <message>
        <source>The value range is 0 to 255.
0: Normal closed
255: Normal open
1 to 254: Door-opening duration in seconds</source>
        <translation>The value range is 0 to 255.
0: Normal closed
255: Normal open
1 to 254: Door-opening duration in seconds</translation>
    </message>
    <message>
        <source>Door 1</source>
        <translation>Door 1</translation>
    </message>
    <message>
        <source>Door 2</source>
        <translation>Door 2</translation>
    </message>
    <message>
        <source>Door 3</source>
        <translation>Door 3</translation>
    </message>
    <message>
        <source>Door 4</source>
        <translation>Door 4</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Device time:</source>
        <translation>Device time:</translation>
    </message>
    <message>
        <source>PC time:</source>
        <translation>PC time:</translation>
    </message>
    <message>
        <source>Set Device Time</source>
        <translation>Set Device Time</translation>
    </message>
    <message>
        <source>Set time in device to PC time</source>
        <translation>Set time in device to PC time</translation>
    </message>
    <message>
        <source>RAW GET / SET parameters</source>
        <translation>RAW GET / SET parameters</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Get</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>SET</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automaticaly get parameter value on parameter change</source>
        <translation>Automaticaly get parameter value on parameter change</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>Data of the internal device database</source>
        <translation>Data of the internal device database</translation>
    </message>
    <message>
        <source>GET ALL DATA</source>
        <translation>GET ALL DATA</translation>
    </message>
    <message>
        <source>Get Users, Authorize and Timezone data</source>
        <translation>Get Users, Authorize and Timezone data</translation>
    </message>
    <message>
        <source>RT Log</source>
        <translation>RT Log</translation>
    </message>
    <message>
        <source>Realtime event records:</source>
        <translation>Realtime event records:</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Authorize</translation>
    </message>
    <message>
        <source>Timezones</source>
        <translation>Timezones</translation>
    </message>
    <message>
        <source>RAW Read / Write / Delete</source>
        <translation>RAW Read / Write / Delete</translation>
    </message>
    <message>
        <source>Table:</source>
        <translation>Table:</translation>
    </message>
    <message>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <source>userauthorize</source>
        <translation>userauthorize</translation>
    </message>
    <message>
        <source>timezone</source>
        <translation>timezone</translation>
    </message>
    <message>
        <source>transaction</source>
        <translation>transaction</translation>
    </message>
    <message>
        <source>holiday</source>
        <translation>holiday</translation>
    </message>
    <message>
        <source>firstcard</source>
        <translation>firstcard</translation>
    </message>
    <message>
        <source>multicard</source>
        <translation>multicard</translation>
    </message>
    <message>
        <source>inoutfun</source>
        <translation>inoutfun</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>Fields:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;FieldNames&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Field name list; the multiple fields are separated by semicolons; &apos;*&apos; indicates all fields.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;FieldNames&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Field name list; the multiple fields are separated by semicolons; &apos;*&apos; indicates all fields.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The conditions of reading the data; the character string in the format of “field name, operator, value” can support multiple conditions, which are separated by commas; &lt;/p&gt;&lt;p&gt;for example:&lt;/p&gt;&lt;p&gt;&amp;lt;Field name&amp;gt;=&amp;lt;Value&amp;gt;(no space is allowed at two sides of = )&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The conditions of reading the data; the character string in the format of “field name, operator, value” can support multiple conditions, which are separated by commas; &lt;/p&gt;&lt;p&gt;for example:&lt;/p&gt;&lt;p&gt;&amp;lt;Field name&amp;gt;=&amp;lt;Value&amp;gt;(no space is allowed at two sides of = )&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Get Device Data</source>
        <translation>Get Device Data</translation>
    </message>
    <message>
        <source>Get Data Count</source>
        <translation>Get Data Count</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data record; the data is expressed in a text format; the multiple records are separated by\ r\n, &lt;/p&gt;&lt;p&gt;and the “Field=Value” pairs are separated by\t .&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data record; the data is expressed in a text format; the multiple records are separated by\ r\n, &lt;/p&gt;&lt;p&gt;and the “Field=Value” pairs are separated by\t .&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set Device Data</source>
        <translation>Set Device Data</translation>
    </message>
    <message>
        <source>Delete Device Data</source>
        <translation>Delete Device Data</translation>
    </message>
    <message>
        <source>Auto Get Data</source>
        <translation>Auto Get Data</translation>
    </message>
    <message>
        <source>Automaticaly get data after success SET or DELETE</source>
        <translation>Automaticaly get data after success SET or DELETE</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Door control</source>
        <translation>Door control</translation>
    </message>
    <message>
        <source>Door 1.</source>
        <translation>Door 1.</translation>
    </message>
    <message>
        <source>Normal open</source>
        <translation>Normal open</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Opening duration</source>
        <translation>Opening duration</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>DSS:</source>
        <translation>DSS:</translation>
    </message>
    <message>
        <source>Alarm:</source>
        <translation>Alarm:</translation>
    </message>
    <message>
        <source>Door 2.</source>
        <translation>Door 2.</translation>
    </message>
    <message>
        <source>Door 3.</source>
        <translation>Door 3.</translation>
    </message>
    <message>
        <source>Door 4.</source>
        <translation>Door 4.</translation>
    </message>
    <message>
        <source>RAW (direct) control device</source>
        <translation>RAW (direct) control device</translation>
    </message>
    <message>
        <source>Operation:</source>
        <translation>Operation:</translation>
    </message>
    <message>
        <source>Output operation</source>
        <translation>Output operation</translation>
    </message>
    <message>
        <source>Cancel alarm</source>
        <translation>Cancel alarm</translation>
    </message>
    <message>
        <source>Restart device</source>
        <translation>Restart device</translation>
    </message>
    <message>
        <source>Enable / disable normal open state</source>
        <translation>Enable / disable normal open state</translation>
    </message>
    <message>
        <source>Param1:</source>
        <translation>Param1:</translation>
    </message>
    <message>
        <source>Param2:</source>
        <translation>Param2:</translation>
    </message>
    <message>
        <source>Param3:</source>
        <translation>Param3:</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>SUBMIT</translation>
    </message>
    <message>
        <source>RAW Real time status</source>
        <translation>RAW Real time status</translation>
    </message>
    <message>
        <source>Door status (DSS): </source>
        <translation>Door status (DSS): </translation>
    </message>
    <message>
        <source>Alarm status:</source>
        <translation>Alarm status:</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Event Type</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Network Mask</source>
        <translation>Network Mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Connect to device %1 on port %2 %3</source>
        <translation>Connect to device %1 on port %2 %3</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message>
        <source>FAILED!</source>
        <translation>FAILED!</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ERROR: %1</translation>
    </message>
    <message>
        <source>Can&apos;t load Pull SDK Version!</source>
        <translation>Can&apos;t load Pull SDK Version!</translation>
    </message>
    <message>
        <source>Pull SDK Ver.: %1</source>
        <translation>Pull SDK Ver.: %1</translation>
    </message>
    <message>
        <source>GET Parameter SUCCESS - &apos;%1&apos;</source>
        <translation>GET Parameter SUCCESS - &apos;%1&apos;</translation>
    </message>
    <message>
        <source>GET Parameter &apos;%1&apos; FAILED - error: %2</source>
        <translation>GET Parameter &apos;%1&apos; FAILED - error: %2</translation>
    </message>
    <message>
        <source>SET Parameter &apos;%1&apos; SUCCESS</source>
        <translation>SET Parameter &apos;%1&apos; SUCCESS</translation>
    </message>
    <message>
        <source>SET Parameter &apos;%1&apos; FAILED - error: %2</source>
        <translation>SET Parameter &apos;%1&apos; FAILED - error: %2</translation>
    </message>
    <message>
        <source>SET Device time to %1 SUCCESS</source>
        <translation>SET Device time to %1 SUCCESS</translation>
    </message>
    <message>
        <source>SET Device time to %1 FAILED!</source>
        <translation>SET Device time to %1 FAILED!</translation>
    </message>
    <message>
        <source>Control Door %1 (door state: %2) SUCESS</source>
        <translation>Control Door %1 (door state: %2) SUCESS</translation>
    </message>
    <message>
        <source>Control Door %1 (door state: %2) FAILED! API ERROR: %3</source>
        <translation>Control Door %1 (door state: %2) FAILED! API ERROR: %3</translation>
    </message>
    <message>
        <source>Door number or auxiliary output number (based on Param2)</source>
        <translation>Door number or auxiliary output number (based on Param2)</translation>
    </message>
    <message>
        <source>1: Door ouptput
2: auxiliary output
（the address type of output operation）</source>
        <translation>1: Door ouptput
2: auxiliary output
（the address type of output operation）</translation>
    </message>
    <message>
        <source>0: disable
255: normal open state
1~254: normal open of the duration of normal open [seconds]
（If Param2 is set to not zero, the value of Param3 makes sense）</source>
        <translation>0: disable
255: normal open state
1~254: normal open of the duration of normal open [seconds]
（If Param2 is set to not zero, the value of Param3 makes sense）</translation>
    </message>
    <message>
        <source>Door number</source>
        <translation>Door number</translation>
    </message>
    <message>
        <source>0: disable
1: enable</source>
        <translation>0: disable
1: enable</translation>
    </message>
    <message>
        <source>Control Device SUCESS (operation: %1, param1: %2, param2: %3, param3: %4)</source>
        <translation>Control Device SUCESS (operation: %1, param1: %2, param2: %3, param3: %4)</translation>
    </message>
    <message>
        <source>Control Device (operation: %1, param1: %2, param2: %3, param3: %4)FAILED! API ERROR: %5</source>
        <translation>Control Device (operation: %1, param1: %2, param2: %3, param3: %4)FAILED! API ERROR: %5</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>not configured</translation>
    </message>
    <message>
        <source>door closed</source>
        <translation>door closed</translation>
    </message>
    <message>
        <source>door OPEN</source>
        <translation>door OPEN</translation>
    </message>
    <message>
        <source>no alarm</source>
        <translation>no alarm</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>door opening timeout</source>
        <translation>door opening timeout</translation>
    </message>
    <message>
        <source>ALARM &amp; opening timeout</source>
        <translation>ALARM &amp; opening timeout</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>entry</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>exit</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>GET DATA SUCCESS</source>
        <translation>GET DATA SUCCESS</translation>
    </message>
    <message>
        <source>GET user data FAILED - error: %1</source>
        <translation>GET user data FAILED - error: %1</translation>
    </message>
    <message>
        <source>GET authorize data FAILED - error: %1</source>
        <translation>GET authorize data FAILED - error: %1</translation>
    </message>
    <message>
        <source>GET timezone data FAILED - error: %1</source>
        <translation>GET timezone data FAILED - error: %1</translation>
    </message>
    <message>
        <source>GET RAW data FAILED - error: %1</source>
        <translation>GET RAW data FAILED - error: %1</translation>
    </message>
    <message>
        <source>GET RAW DATA SUCCESS</source>
        <translation>GET RAW DATA SUCCESS</translation>
    </message>
    <message>
        <source>SET DATA SUCCESS</source>
        <translation>SET DATA SUCCESS</translation>
    </message>
    <message>
        <source>SET data FAILED - error: %1</source>
        <translation>SET data FAILED - error: %1</translation>
    </message>
    <message>
        <source>DELETE data refused - give at least one &quot;Field=Value&quot; condition (without one every record of the table would be deleted)</source>
        <translation>DELETE data refused - give at least one &quot;Field=Value&quot; condition (without one every record of the table would be deleted)</translation>
    </message>
    <message>
        <source>DELETE data FAILED - error: %1</source>
        <translation>DELETE data FAILED - error: %1</translation>
    </message>
    <message>
        <source>DELETE DATA SUCCESS</source>
        <translation>DELETE DATA SUCCESS</translation>
    </message>
    <message>
        <source>Data count for table &apos;%1&apos; and filter &apos;%2&apos; is: %3</source>
        <translation>Data count for table &apos;%1&apos; and filter &apos;%2&apos; is: %3</translation>
    </message>
    <message>
        <source>Searching for devices, please wait..</source>
        <translation>Searching for devices, please wait..</translation>
    </message>
    <message>
        <source>API Error: %1</source>
        <translation>API Error: %1</translation>
    </message>
    <message>
        <source>Search finished - found 0 devices (received message: %1)</source>
        <translation>Search finished - found 0 devices (received message: %1)</translation>
    </message>
    <message>
        <source>Search finished - found %1 device(s)</source>
        <translation>Search finished - found %1 device(s)</translation>
    </message>
    <message>
        <source>The panel&apos;s MAC address &apos;%1&apos; is not valid.</source>
        <translation>The panel&apos;s MAC address &apos;%1&apos; is not valid.</translation>
    </message>
    <message>
        <source>The IP address &apos;%1&apos; is not valid.</source>
        <translation>The IP address &apos;%1&apos; is not valid.</translation>
    </message>
    <message>
        <source>The subnet mask &apos;%1&apos; is not valid.</source>
        <translation>The subnet mask &apos;%1&apos; is not valid.</translation>
    </message>
    <message>
        <source>The gateway &apos;%1&apos; is not valid.</source>
        <translation>The gateway &apos;%1&apos; is not valid.</translation>
    </message>
    <message>
        <source>Modify panel %1</source>
        <translation>Modify panel %1</translation>
    </message>
    <message>
        <source>Modify parameters for panel %1 refused: %2</source>
        <translation>Modify parameters for panel %1 refused: %2</translation>
    </message>
    <message>
        <source>Modifying parameters for panel %1, please wait..</source>
        <translation>Modifying parameters for panel %1, please wait..</translation>
    </message>
    <message>
        <source>Modify parameters for panel %1 FAILED! API Error: %2</source>
        <translation>Modify parameters for panel %1 FAILED! API Error: %2</translation>
    </message>
    <message>
        <source>Modify parameters for panel %1 SUCCESS</source>
        <translation>Modify parameters for panel %1 SUCCESS</translation>
    </message>
</context>
</TS>
